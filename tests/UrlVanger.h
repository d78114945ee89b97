#pragma once

#include <QDesktopServices>
#include <QList>
#include <QObject>
#include <QUrl>

// Catches the addresses the program asks the desktop to open, for as long as it lives.
class UrlVanger : public QObject {
    Q_OBJECT
public:
    UrlVanger()
    {
        for (const char* schema : {"http", "https", "file"})
            QDesktopServices::setUrlHandler(schema, this, "Openen");
    }
    ~UrlVanger() override
    {
        for (const char* schema : {"http", "https", "file"})
            QDesktopServices::unsetUrlHandler(schema);
    }
    QList<QUrl> geopend;
public slots:
    void Openen(const QUrl& url) { geopend.append(url); }
};
