/*
 * Logs more lines than the ring can hold, from one thread and then from four, and checks what is
 * kept and what is passed on. A counting handler is installed first and the ring in front of it,
 * so each line should reach both. The handler chain and the counter belong to the whole process:
 * the second test uses the chain that the first one set up and therefore counts from the value it
 * finds.
 */
#include "logring.h"

#include <QLoggingCategory>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <vector>

// The program's last log lines for the service report, collected by a
// message handler in front of the one installed before.
class tst_LogRing : public QObject
{
    Q_OBJECT

private slots:
    void keepsTheLastLinesAndPassesThemOn();
    void takesLinesFromManyThreads();
};

// Atomic because a message handler runs in the thread that logs, and the second test logs from
// four at a time.
static std::atomic<int> passedOn {0};

// Takes the place of the earlier handler and counts without printing.
static void countingHandler(QtMsgType, const QMessageLogContext &, const QString &)
{
    ++passedOn;
}

Q_LOGGING_CATEGORY(lcTest, "display.test")

void tst_LogRing::keepsTheLastLinesAndPassesThemOn()
{
    // Has to come before install(), since the ring passes lines on to the handler it finds at that
    // moment.
    qInstallMessageHandler(countingHandler);
    LogRing::install();
    LogRing::install(); // once only: no line is counted twice
    QVERIFY(LogRing::isInstalled());

    for (int i = 0; i < 620; ++i)
        qCWarning(lcTest) << "line" << i;
    QCOMPARE(passedOn.load(), 620);

    const QStringList lines = LogRing::lines();
    QCOMPARE(lines.size(), LogRing::capacity);
    QVERIFY2(lines.first().endsWith(QLatin1String("warning display.test: line 120")),
             qPrintable(lines.first()));
    QVERIFY2(lines.last().endsWith(QLatin1String("warning display.test: line 619")),
             qPrintable(lines.last()));
    // The stamp has 23 characters: ten for the date, one blank and twelve for the time with
    // milliseconds.
    QVERIFY(QDateTime::fromString(lines.last().left(23), QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"))
                .isValid());
}

void tst_LogRing::takesLinesFromManyThreads()
{
    LogRing::install();
    // The first test has already counted its lines, so only the difference says something about
    // this one.
    const int before = passedOn;
    std::vector<std::unique_ptr<QThread>> threads;
    for (int t = 0; t < 4; ++t) {
        // Captures t by value, as the loop variable changes while the thread runs.
        threads.emplace_back(QThread::create([t] {
            for (int i = 0; i < 300; ++i)
                qCInfo(lcTest) << "thread" << t << "line" << i;
        }));
        threads.back()->start();
    }
    for (auto &thread : threads)
        QVERIFY(thread->wait(10000));
    // Four threads with 300 lines make 1200. A smaller difference would mean lost lines.
    QCOMPARE(passedOn - before, 1200);
    const QStringList lines = LogRing::lines();
    // 1200 new lines are more than the ring holds, so nothing from the first test is left and the
    // pattern must fit every line.
    QCOMPARE(lines.size(), LogRing::capacity);
    // Whole lines, each thread's in its own order, the newest kept.
    static const QRegularExpression pattern(
        QStringLiteral("info display.test: thread (\\d) line (\\d+)$"));
    int last[4] = {-1, -1, -1, -1};
    for (const QString &line : lines) {
        const QRegularExpressionMatch m = pattern.match(line);
        QVERIFY2(m.hasMatch(), qPrintable(line));
        const int t = m.captured(1).toInt();
        const int i = m.captured(2).toInt();
        // Numbers of one thread must rise, which catches swapped and repeated lines. Lines of
        // different threads may mix freely.
        QVERIFY2(i > last[t], qPrintable(line));
        last[t] = i;
    }
    // A thread that finished early may have been pushed out completely and stays at -1. If one of
    // its lines is left, its newest, 299, must be there too, since the oldest go first.
    for (int t = 0; t < 4; ++t)
        QVERIFY(last[t] == -1 || last[t] == 299);
}

QTEST_GUILESS_MAIN(tst_LogRing)
#include "tst_logring.moc"
