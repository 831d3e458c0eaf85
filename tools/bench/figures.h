#pragma once

#include <dirent.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <sstream>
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

// The processor time of a process so far, from its stat file, or 0 where there is no such process.
inline double processorMsOf(int pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  std::getline(stat, line);
  const size_t name = line.rfind(')');  // a name may hold spaces
  if (pid <= 0 || name == std::string::npos) return 0;
  std::istringstream fields(line.substr(name + 1));
  std::string field;
  for (int number = 3; number < 14; ++number) fields >> field;
  double userTicks = 0, systemTicks = 0;
  fields >> userTicks >> systemTicks;
  return (userTicks + systemTicks) * 1e3 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// The X server of the display, where it is on this machine: it holds the display's lock file. Its time is
// spent on the program's behalf, showing what the program sends, and no count of the program's own has it.
inline int displayServer() {
  const char* display = std::getenv("DISPLAY");
  const char* colon = display ? std::strchr(display, ':') : nullptr;
  if (!colon) return 0;
  std::ifstream lock("/tmp/.X" + std::to_string(std::atoi(colon + 1)) + "-lock");
  int pid = 0;
  lock >> pid;
  return pid;
}

inline double displayServerMs() {
  static const int server = displayServer();
  return processorMsOf(server);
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
