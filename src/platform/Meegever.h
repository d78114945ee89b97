#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>

// For long loops on the user-interface thread: called once per row, it lets the event loop run
// when 50 ms have passed since it last did, so timers run and the window repaints while the
// user's input waits until the loop is done (unless other flags are given).
class Meegever {
public:
    static constexpr int Tussenpoos = 50;  // ms

    explicit Meegever(QEventLoop::ProcessEventsFlags vlaggen = QEventLoop::ExcludeUserInputEvents)
        : vlaggen_(vlaggen)
    {
        klok_.start();
    }

    void operator()()
    {
        if (klok_.elapsed() < Tussenpoos)
            return;
        QCoreApplication::processEvents(vlaggen_);
        klok_.restart();
    }

private:
    QEventLoop::ProcessEventsFlags vlaggen_;
    QElapsedTimer klok_;
};
