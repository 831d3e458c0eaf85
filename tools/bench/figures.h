#pragma once

#include <dirent.h>
#include <sys/resource.h>

#include <algorithm>
#include <ctime>
#include <fstream>
#include <string>
#include <vector>

namespace glowbox {

inline double median(std::vector<double> values) {
  std::ranges::sort(values);
  return values.empty() ? 0 : values[values.size() / 2];
}

// A line of this process's status: "VmRSS:" is what it holds now, and "VmHWM:" the most it has held.
inline double megabytes(const std::string& key) {
  std::ifstream status("/proc/self/status");
  double kibibytes = 0;
  for (std::string word; status >> word && word != key;) continue;
  status >> kibibytes;
  return kibibytes * 1024 / 1e6;
}

// Of all its threads.
inline double processorMs() {
  timespec time{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
  return time.tv_sec * 1e3 + time.tv_nsec / 1e6;
}

// What the machine has given a thread so far, from its scheduler's own count: the time that it ran, and the
// time that it was ready to run but waited for a processor.
struct Scheduled {
  double ranMs = 0, readyMs = 0;
};

inline Scheduled scheduledOf(const std::string& statFile) {
  std::ifstream stat(statFile);
  double ranNs = 0, readyNs = 0;
  stat >> ranNs >> readyNs;
  return {ranNs / 1e6, readyNs / 1e6};
}

// How one thread's time went: what the machine gave it, and the pages that it had to be given.
struct ThreadTimes {
  Scheduled own;
  long faults = 0;
  Scheduled all;  // summed over the process's threads

  ThreadTimes operator-(const ThreadTimes& before) const {
    return {{own.ranMs - before.own.ranMs, own.readyMs - before.own.readyMs},
            faults - before.faults,
            {all.ranMs - before.all.ranMs, all.readyMs - before.all.readyMs}};
  }
};

// The calling thread's.
inline ThreadTimes threadTimes() {
  ThreadTimes times{.own = scheduledOf("/proc/thread-self/schedstat")};
  rusage usage{};
  getrusage(RUSAGE_THREAD, &usage);
  times.faults = usage.ru_minflt + usage.ru_majflt;
  if (DIR* tasks = opendir("/proc/self/task")) {
    while (const dirent* task = readdir(tasks)) {
      if (task->d_name[0] == '.') continue;
      const Scheduled each = scheduledOf(std::string("/proc/self/task/") + task->d_name + "/schedstat");
      times.all.ranMs += each.ranMs;
      times.all.readyMs += each.readyMs;
    }
    closedir(tasks);
  }
  return times;
}

}  // namespace glowbox
