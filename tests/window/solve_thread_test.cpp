// The solve worker on its own, through its public face only: an answer nobody waited for
// comes through the signal, once; a waited-for answer does not come again; cancelling or
// destroying the worker in the middle of a search ends the search and sends nothing; and a
// refused thread starts nothing.
#include "board/board.h"
#include "form/solve_worker.h"
#include "held_searches.h"

#include <QTest>

#include <memory>
#include <optional>
#include <system_error>
#include <vector>

namespace {

TBoard emptyBoard()
{
    TBoard fields;
    fields.fill(TField{orFree, 0, allOptions});
    return fields;
}

} // namespace

class SolveThreadTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<SolveWorker> worker;
    std::vector<TSolveAnswer> sent;
    // Searches held until the worker cancels them.
    std::optional<HeldSearches> held;

private slots:
    void init()
    {
        sent.clear();
        worker = std::make_unique<SolveWorker>();
        held.emplace(*worker);
        connect(worker.get(), &SolveWorker::answered,
                [this](const TSolveAnswer &answer) { sent.push_back(answer); });
    }
    void cleanup()
    {
        worker.reset();
        held.reset();
    }

    // Press after press, each answer the signal sends is the direct search's, and the worker
    // runs until it is sent.
    void answersComeThroughTheSignal()
    {
        TBoard fields = emptyBoard();
        TSolveState state = ssStart;
        TSolver reference;
        for (int press = 1; press <= 3; ++press) {
            TBoard expectedFields = fields;
            const TSolveState expectedState = reference.press(expectedFields, state);
            QVERIFY(worker->start(fields, state));
            QVERIFY(worker->running());
            QTRY_COMPARE(sent.size(), std::size_t(press));
            QVERIFY(!worker->running());
            QVERIFY(sent.back() == (TSolveAnswer{expectedState, expectedFields}));
            fields = sent.back().fields;
            state = sent.back().state;
        }
    }

    void aWaitedForAnswerIsNotSentAgain()
    {
        const TBoard fields = emptyBoard();
        QVERIFY(worker->start(fields, ssStart));
        TSolveAnswer answer;
        QVERIFY(worker->waitForAnswer(answer, std::chrono::minutes(1)));
        QVERIFY(!worker->running());
        QVERIFY(answer == freshAnswer(fields, ssStart));
        QTest::qWait(30);
        QCOMPARE(sent.size(), std::size_t(0));
    }

    // The search sees the cancel flag and ends; its answer is thrown away, and the next search
    // runs with the flag clear and the solver's memory forgotten.
    void cancelEndsTheSearchAndSendsNothing()
    {
        const SolveWorker::Search realSearch = worker->search;
        worker->search = held->search();
        QVERIFY(worker->start(emptyBoard(), ssStart));
        worker->cancel();
        QVERIFY(!worker->running());
        QCOMPARE(held->cancelled(), 1);
        QTest::qWait(30);
        QCOMPARE(sent.size(), std::size_t(0));

        worker->search = realSearch;
        QVERIFY(worker->start(emptyBoard(), ssStart));
        TSolveAnswer answer;
        QVERIFY(worker->waitForAnswer(answer, std::chrono::minutes(1)));
        QVERIFY(answer == freshAnswer(emptyBoard(), ssStart));
    }

    void destroyingTheWorkerEndsItsSearch()
    {
        worker->search = held->search();
        QVERIFY(worker->start(emptyBoard(), ssStart));
        QTest::qWait(10);
        worker.reset();
        QCOMPARE(held->cancelled(), 1);
        QTest::qWait(30);
        QCOMPARE(sent.size(), std::size_t(0));
    }

    void aRefusedThreadStartsNothing()
    {
        bool asked = false;
        worker->startThread = [&](std::function<void()>) -> std::thread {
            asked = true;
            throw std::system_error(
                std::make_error_code(std::errc::resource_unavailable_try_again));
        };
        QVERIFY(!worker->start(emptyBoard(), ssStart));
        QVERIFY(asked);
        QVERIFY(!worker->running());
        QVERIFY(worker->searchHere(emptyBoard(), ssStart) == freshAnswer(emptyBoard(), ssStart));
        QTest::qWait(30);
        QCOMPARE(sent.size(), std::size_t(0));
    }
};

QTEST_MAIN(SolveThreadTest)

#include "solve_thread_test.moc"
