#pragma once

#include <string>
#include <vector>

// A new, empty folder that is removed with all it holds. Names are in the ANSI code page.
class TempFolder {
public:
    explicit TempFolder(const std::string& name = "ampliven");
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return path; }  // ends in a backslash
    std::string File(const std::string& name) const { return path + name; }
    std::vector<std::string> Names() const;  // sorted

private:
    std::string path;
};

std::string ReadBytes(const std::string& path);
void WriteBytes(const std::string& path, const std::string& bytes);
