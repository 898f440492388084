#include "app/common/JobWindow.h"
#include "app/frame/SkinMark.h"

#include <QProgressBar>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace album;

namespace {

constexpr int kWait = 5000;  // upper bound only: the jobs below take a few milliseconds

using StopPolicy = JobWindow::StopPolicy;

// A job of `steps` steps on the user-interface thread that looks at
// stopRequested() between its steps, and counts what the window asked of it.
class CountingJobWindow : public JobWindow {
public:
    CountingJobWindow(StopPolicy policy, int startDelayMs, int steps = 5)
        : JobWindow(QStringLiteral("测试"), QSize(300, 100), policy, startDelayMs), m_steps(steps),
          m_bar(new QProgressBar(body()))
    {
        m_bar->setRange(0, steps);
        m_bar->setValue(0);
    }

    using JobWindow::showOnBar;

    QProgressBar *bar() const { return m_bar; }
    int starts = 0;
    int stepsRun = 0;
    int stopsAsked = 0;

protected:
    void startJob() override
    {
        ++starts;
        for (int i = 0; i < m_steps && !stopRequested(); ++i) {
            ++stepsRun;
            reportProgress(m_bar, i + 1, m_steps);
        }
        endJob();
    }
    void askJobToStop() override { ++stopsAsked; }

private:
    int m_steps;
    QProgressBar *m_bar;
};

TEST(JobWindowTest, StartsOnceAfterTheFirstShowAndClosesWhenTheJobHasEnded)
{
    CountingJobWindow window(StopPolicy::AskToStop, 600);
    EXPECT_EQ(window.startTimer()->interval(), 600);
    EXPECT_TRUE(window.startTimer()->isSingleShot());
    QTest::qWait(20);
    EXPECT_FALSE(window.startTimer()->isActive());  // nothing runs before the window shows

    window.show();
    EXPECT_TRUE(window.startTimer()->isActive());
    QTest::qWait(100);
    EXPECT_FALSE(window.jobStarted());  // the injected delay has not passed yet
    // Hidden and shown again before the start: the delay runs on, not anew.
    window.hide();
    window.show();
    EXPECT_TRUE(window.startTimer()->isActive());
    EXPECT_LT(window.startTimer()->remainingTime(), 560);
    EXPECT_TRUE(window.isVisible());

    ASSERT_TRUE(QTest::qWaitFor([&] { return window.jobEnded(); }, kWait));
    EXPECT_EQ(window.starts, 1);
    EXPECT_EQ(window.stepsRun, 5);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.result(), QDialog::Accepted);
    EXPECT_EQ(window.bar()->value(), 5);
    EXPECT_EQ(window.bar()->maximum(), 5);

    // Shown again after its job, the window does not run it again.
    window.show();
    EXPECT_FALSE(window.startTimer()->isActive());
    QTest::qWait(650);
    EXPECT_EQ(window.starts, 1);
}

TEST(JobWindowTest, ExecRunsTheJobAndReportsEveryStep)
{
    CountingJobWindow window(StopPolicy::IgnoreWhileRunning, 1, 3);
    QList<std::pair<int, int>> steps;
    QObject::connect(&window, &JobWindow::progressed, [&](int done, int total) { steps.append({done, total}); });
    EXPECT_EQ(window.exec(), QDialog::Accepted);
    EXPECT_EQ(window.starts, 1);
    EXPECT_EQ(steps, (QList<std::pair<int, int>>{{1, 3}, {2, 3}, {3, 3}}));
}

enum class Input { Escape, CloseMark, Close };
enum class When { BeforeStart, DuringSecondStep };

void give(CountingJobWindow &window, Input input)
{
    switch (input) {
    case Input::Escape:
        QTest::keyClick(&window, Qt::Key_Escape);
        break;
    case Input::CloseMark:
        QTest::mouseClick(window.closeMark(), Qt::LeftButton);
        break;
    case Input::Close:
        window.close();
        break;
    }
}

// Escape, the close mark and closing the window, given twice, before the job
// starts or while it runs. While it runs they come as pending events, answered
// only because the window lets them through after each step.
TEST(JobWindowTest, StopPolicyAnswersEscapeTheCloseMarkAndClosing)
{
    struct Case {
        const char *name;
        StopPolicy policy;
        When when;
        int stepsRun;     // of 5; -1: the job never starts
        bool stays;       // the window is still open right after the input
        bool stopAsked;
    };
    const Case cases[] = {
        {"ask: before the start", StopPolicy::AskToStop, When::BeforeStart, 0, true, true},
        {"ask: while running", StopPolicy::AskToStop, When::DuringSecondStep, 2, true, true},
        {"ask or cancel: before the start", StopPolicy::AskToStopOrCancel, When::BeforeStart, -1, false, true},
        {"ask or cancel: while running", StopPolicy::AskToStopOrCancel, When::DuringSecondStep, 2, true, true},
        {"ignore: before the start", StopPolicy::IgnoreWhileRunning, When::BeforeStart, 5, true, false},
        {"ignore: while running", StopPolicy::IgnoreWhileRunning, When::DuringSecondStep, 5, true, false},
    };
    for (const Case &c : cases) {
        for (Input input : {Input::Escape, Input::CloseMark, Input::Close}) {
            SCOPED_TRACE(std::string(c.name) + " / input " + std::to_string(int(input)));
            CountingJobWindow window(c.policy, 60);
            bool given = false;
            bool staysAfterInput = false;
            const auto giveTwice = [&] {
                given = true;
                give(window, input);
                give(window, input);
                staysAfterInput = window.isVisible();
            };
            if (c.when == When::DuringSecondStep) {
                QObject::connect(&window, &JobWindow::progressed, &window, [&](int done, int) {
                    if (done == 2)
                        QMetaObject::invokeMethod(&window, giveTwice, Qt::QueuedConnection);
                });
            }
            window.show();
            if (c.when == When::BeforeStart)
                giveTwice();

            if (c.stepsRun < 0) {
                EXPECT_FALSE(window.isVisible());
                EXPECT_EQ(window.result(), QDialog::Rejected);
                EXPECT_FALSE(window.startTimer()->isActive());
                QTest::qWait(120);
                EXPECT_EQ(window.starts, 0);
            } else {
                ASSERT_TRUE(QTest::qWaitFor([&] { return window.jobEnded(); }, kWait));
                EXPECT_EQ(window.starts, 1);
                EXPECT_EQ(window.stepsRun, c.stepsRun);
                EXPECT_EQ(window.bar()->value(), c.stepsRun);
                EXPECT_FALSE(window.isVisible());
                EXPECT_EQ(window.result(), QDialog::Accepted);
            }
            EXPECT_TRUE(given);
            EXPECT_EQ(staysAfterInput, c.stays);
            EXPECT_EQ(window.stopRequested(), c.stopAsked);
            // Asked once however often the user asks; a job not yet started is not asked.
            EXPECT_EQ(window.stopsAsked, c.stopAsked && c.stepsRun >= 0 ? 1 : 0);
        }
    }
}

TEST(JobWindowTest, CountsBeyondAnIntAreShownToScale)
{
    struct Case {
        long long done;
        long long total;
        int maximum;
        int value;
    };
    const Case cases[] = {
        {0, 0, 0, 0},
        {3, 10, 10, 3},
        {1000000000LL, 1000000000LL, 1000000000, 1000000000},
        {2500000000LL, 5000000000LL, 833333333, 416666666},
        {5000000000LL, 5000000000LL, 833333333, 833333333},
    };
    CountingJobWindow window(StopPolicy::AskToStop, 1);
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.done) + " of " + std::to_string(c.total));
        CountingJobWindow::showOnBar(window.bar(), c.done, c.total);
        EXPECT_EQ(window.bar()->minimum(), 0);
        EXPECT_EQ(window.bar()->maximum(), c.maximum);
        EXPECT_EQ(window.bar()->value(), c.value);
    }
}

}  // namespace
