#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace bench {

// Counts from its construction.
class Stopwatch {
public:
    double Seconds() const { return Now() - start; }

private:
    static double Now();

    double start = Now();
};

struct Measurement {
    double seconds = 0;
    size_t peakBytes = 0;  // 0 when not known
};

// Does the work once and measures it; throws when the work fails.
using Run = std::function<Measurement()>;

// Times contenders against each other. They take turns, so that whatever else loads the machine
// hits them alike, and each is judged by its median.
class Race {
public:
    void Add(const std::string& name, const Run& run);
    void Hold(int rounds);

    void PrintTimes() const;
    // Prints `scale` times the one's median over the other's, unless one of them did not take part.
    void PrintRatio(const char* label, const std::string& over, const std::string& under,
                    double scale = 1) const;

private:
    struct Contender {
        std::string name;
        Run run;
        std::vector<double> seconds;  // sorted
        size_t peakBytes = 0;

        double Median() const { return seconds[seconds.size() / 2]; }
    };

    const Contender* Find(const std::string& name) const;

    std::vector<Contender> contenders;
};

}  // namespace bench
