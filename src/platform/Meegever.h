#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>

// For long loops on the user-interface thread: called once per row, it lets the event loop run
// when 50 ms have passed since it last did, so timers run and the window repaints while the
// user's input waits until the loop is done.
class Meegever {
public:
    static constexpr int Tussenpoos = 50;  // ms

    Meegever() { klok_.start(); }

    void operator()()
    {
        if (klok_.elapsed() < Tussenpoos)
            return;
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        klok_.restart();
    }

private:
    QElapsedTimer klok_;
};
