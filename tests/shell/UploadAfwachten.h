#pragma once

#include "platform/Dialogen.h"
#include "shell/FtpServer.h"
#include "shell/frmUploadHTML.h"

#include <QDir>
#include <QPair>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

// What the upload dialog sent and logged, once a test let it run to its end.
struct Upload {
    QString naam;
    QString log;
};

// The next upload dialog runs until its transfer has ended; its file name and log land in upload.
inline void UploadAfwachten(GescripteDialogen& dialogen, Upload& upload)
{
    dialogen.BijDialoog([&upload](QDialog& d) {
        auto& dialoog = static_cast<frmUploadHTML&>(d);
        upload.naam = dialoog.BestandsNaam;
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return !dialoog.Timer1->isActive() && !dialoog.tmrWachten->isActive(); }, 20000));
        upload.log = dialoog.Text1->toPlainText();
        return int(QDialog::Accepted);
    });
}

// The setup rows that send uploads to the folder "web" of the test server, user "torl".
inline QList<QPair<QString, QString>> FtpSetupRijen(const FtpServer& server, const QString& aantalBanen)
{
    return {{"AantalBanen", aantalBanen}, {"WWWmap", "http://www.example.nl"}, {"FTPurl", server.Adres()},
            {"FTPmap", "web"},           {"FTPgebruikersnaam", "torl"},       {"FTPwachtwoord", "geheim"}};
}
