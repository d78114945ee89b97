#pragma once

#include <QApplication>
#include <QPointer>
#include <QWidget>

// The busy pointer on a widget for as long as this lives; a widget gone meanwhile is left alone.
class BezigPointer {
public:
    explicit BezigPointer(QWidget* widget) : widget_(widget) { widget_->setCursor(Qt::WaitCursor); }
    ~BezigPointer()
    {
        if (widget_)
            widget_->unsetCursor();
    }
    BezigPointer(const BezigPointer&) = delete;
    BezigPointer& operator=(const BezigPointer&) = delete;

private:
    QPointer<QWidget> widget_;
};

// The hourglass over the whole program for as long as this lives, on every way out.
class Zandloper {
public:
    Zandloper() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Zandloper() { QApplication::restoreOverrideCursor(); }
    Zandloper(const Zandloper&) = delete;
    Zandloper& operator=(const Zandloper&) = delete;
};
