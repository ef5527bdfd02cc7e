#pragma once

#include "app/online/RequestCancel.h"

#include <QObject>

#include <functional>
#include <memory>
#include <optional>
#include <thread>

// Runs one web-service job at a time on a worker thread and hands its result
// to the thread that owns the task (the GUI thread), through its event loop.
//
// The job gets the task's cancel token, which is also the worker's thread
// token, so every CWebServiceClient the job uses stops when the task is
// cancelled. The job must not touch widgets or the model: it works on what it
// captured and returns a result. The delivery runs on the owner's thread,
// unless the task was destroyed first, in which case it is dropped.
//
// The destructor cancels the job and joins the worker, so a task declared
// after the objects its job uses (or owned by them) never outlives them.
class CWebServiceTask : public QObject {
    Q_OBJECT
public:
    explicit CWebServiceTask(QObject* parent = nullptr);
    ~CWebServiceTask() override;

    // Starts the job; false, and nothing started, while another one runs.
    template <typename Result>
    bool Run(std::function<Result(CRequestCancel&)> job, std::function<void(Result)> deliver)
    {
        auto result = std::make_shared<std::optional<Result>>();
        return Start([job = std::move(job), result](CRequestCancel& cancel) { result->emplace(job(cancel)); },
            [deliver = std::move(deliver), result] {
                if (*result && deliver)
                    deliver(std::move(**result));
            });
    }

    // Asks the running job to stop; its delivery still comes (with whatever
    // the job made of the cancellation). Any thread.
    void Cancel();
    // Between Run and the delivery.
    bool IsRunning() const { return m_running; }
    // Waits for the worker to end (the delivery is still queued).
    void Wait();

private:
    bool Start(std::function<void(CRequestCancel&)> work, std::function<void()> done);

    std::unique_ptr<CRequestCancel> m_cancel;
    std::thread m_worker;
    bool m_running = false;
};
