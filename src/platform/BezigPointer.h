#pragma once

#include <QWidget>

// The busy pointer on a widget for as long as this lives.
class BezigPointer {
public:
    explicit BezigPointer(QWidget* widget) : widget_(widget) { widget_->setCursor(Qt::WaitCursor); }
    ~BezigPointer() { widget_->unsetCursor(); }
    BezigPointer(const BezigPointer&) = delete;
    BezigPointer& operator=(const BezigPointer&) = delete;

private:
    QWidget* widget_;
};
