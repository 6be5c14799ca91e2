#pragma once

#include "platform/cstring.h"

// The file that a save writes. A target that exists stays untouched until Commit, while the new
// file grows beside it. Without a successful Commit the folder ends up as it was.
class OutputFile {
public:
    explicit OutputFile(const CString& target);  // only picks the path
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    const CString& Path() const { return path; }  // where to write

    // False for a target that is read-only or in use, which would fail Commit after all the work.
    bool CanReplaceTarget() const;

    bool Create();  // an empty file at Path; never takes over somebody else's

    // Call it once the file is complete and closed. An older file is given up only after the new
    // one has reached the disk. An exception leaves both where they were.
    bool Commit();

private:
    bool Replaces() const { return path != target; }

    CString target;
    CString path;
    bool pending = false;  // the file at `path` is ours, and not yet the result
};
