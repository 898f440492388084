// The worker thread the renders ahead run on: tasks in the order given, on
// one thread other than the caller's, results and failures through their
// futures, and nothing given left unrun when the worker goes.

#include "core/platform/SerialWorker.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

namespace album {
namespace {

TEST(SerialWorkerTest, RunsTasksInOrderOnOneThreadOfItsOwn)
{
    SerialWorker worker;
    std::vector<int> order;  // touched by the worker only until the last future is ready
    std::vector<std::future<std::thread::id>> ids;
    for (int i = 0; i < 50; ++i)
        ids.push_back(worker.post([&order, i] {
            order.push_back(i);
            return std::this_thread::get_id();
        }));
    const std::thread::id first = ids.front().get();
    for (std::future<std::thread::id> &id : ids) {
        if (id.valid())
            EXPECT_EQ(id.get(), first);
    }
    EXPECT_NE(first, std::this_thread::get_id());
    ASSERT_EQ(order.size(), 50u);
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(order[i], i);
}

TEST(SerialWorkerTest, AFailureReachesItsFutureAndTheNextTasksStillRun)
{
    SerialWorker worker;
    std::future<int> failing = worker.post([]() -> int { throw std::runtime_error("no picture"); });
    std::future<int> next = worker.post([] { return 7; });
    EXPECT_THROW(failing.get(), std::runtime_error);
    EXPECT_EQ(next.get(), 7);
}

TEST(SerialWorkerTest, EveryTaskGivenRunsBeforeTheWorkerGoes)
{
    std::atomic<int> ran{0};
    {
        SerialWorker worker;
        worker.post([&ran] {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            ++ran;
        });
        for (int i = 0; i < 9; ++i)
            worker.post([&ran] { ++ran; });
    }
    EXPECT_EQ(ran.load(), 10);
}

}  // namespace
}  // namespace album
