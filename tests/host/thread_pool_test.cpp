/*
 * Checks that ThreadPool::run shares a job's numbered pieces between the pool's helpers and the
 * calling thread, and returns only when they have ended. The tests therefore read their counters
 * straight after run, without waiting; what pieces write at the same time is atomic or under a
 * mutex.
 */
#include "host/thread_pool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <set>
#include <stdexcept>

namespace glowbox {
namespace {

TEST(ThreadPool, RunsEveryPieceOnceOnSeveralThreadsJobAfterJob) {
  ThreadPool pool(3);
  std::set<std::thread::id> threads;
  // A job of 0 pieces must simply return, and one of 40 has more pieces than there are threads, so
  // that threads take several.
  for (const int count : {0, 1, 2, 8, 40}) {
    for (int job = 0; job < 50; ++job) {
      std::vector<std::atomic<int>> runs(count);
      std::mutex mutex;
      pool.run(count, [&](int i) {
        runs[i]++;
        // Long enough that the others start theirs meanwhile.
        std::this_thread::sleep_for(std::chrono::microseconds(200));
        const std::scoped_lock lock(mutex);
        threads.insert(std::this_thread::get_id());
      });
      for (int i = 0; i < count; ++i) ASSERT_EQ(runs[i], 1) << "piece " << i << " of " << count;
    }
  }
  EXPECT_GT(threads.size(), 1u);
  // Three helpers and the caller.
  EXPECT_LE(threads.size(), 4u);
}

TEST(ThreadPool, RunsAJobOnNoMoreThreadsThanItIsGiven) {
  ThreadPool pool(5);
  for (const unsigned threads : {1u, 2u, 3u}) {
    std::set<std::thread::id> ran;
    std::mutex mutex;
    std::condition_variable joined;
    pool.run(
        24,
        [&](int) {
          std::unique_lock lock(mutex);
          ran.insert(std::this_thread::get_id());
          joined.notify_all();
          // A piece waits a while for a second thread, so that on a busy machine one cannot take them all.
          if (threads > 1) joined.wait_for(lock, std::chrono::seconds(2), [&] { return ran.size() > 1; });
        },
        threads);
    EXPECT_LE(ran.size(), threads) << threads << " threads";
    if (threads > 1) {
      EXPECT_GT(ran.size(), 1u) << threads << " threads";
    }
  }
}

TEST(ThreadPool, APieceThatRunsAnotherJobRunsItAlone) {
  ThreadPool pool(2);
  std::atomic<int> inner = 0;
  // The outer pieces may occupy the whole pool, so an inner job that waited for helpers could
  // block for good. 4 pieces of 3 make 12.
  pool.run(4, [&](int) { pool.run(3, [&](int) { inner++; }); });
  EXPECT_EQ(inner, 12);
}

TEST(ThreadPool, WhatAPieceThrowsIsThrownOnceAllHaveEndedAndThePoolWorksOn) {
  ThreadPool pool(3);
  for (const int failing : {0, 5}) {  // the caller's first piece, and most likely a helper's
    std::atomic<int> ended = 0;
    EXPECT_THROW(pool.run(8,
                          [&](int i) {
                            std::this_thread::sleep_for(std::chrono::microseconds(300));
                            // Counted before the throw, so the failing piece is among the 8, and a
                            // piece skipped after a failure would show.
                            ended++;
                            if (i == failing) throw std::runtime_error("no room");
                          }),
                 std::runtime_error);
    EXPECT_EQ(ended, 8) << "piece " << failing << " failing";
  }
  std::atomic<int> runs = 0;
  pool.run(8, [&](int) { runs++; });
  EXPECT_EQ(runs, 8);
}

}  // namespace
}  // namespace glowbox
