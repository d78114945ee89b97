#pragma once

#include "UrlVanger.h"
#include "core/Mod1.h"
#include "platform/Dialogen.h"
#include "platform/Tekenvlak.h"

#include <QFile>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

// The outputs of the standings windows made as the user makes them, by their buttons, each
// read back as what it wrote.

inline QByteArray Lezen(const QString& pad)
{
    QFile bestand(pad);
    return bestand.open(QIODevice::ReadOnly) ? bestand.readAll() : QByteArray();
}

// A printed PDF without what differs between two prints of the same drawing: the moment it was
// made and the document's identity.
inline QByteArray ZonderMoment(QByteArray pdf)
{
    static const QRegularExpression moment(R"((\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d[^<]*|D:\d{14}[^)]*|uuid:[0-9a-f-]+|<[0-9a-f]{32}>))");
    return QString::fromLatin1(pdf).replace(moment, "X").toLatin1();
}

// A drawing as text, one step a line, for a readable difference.
inline std::string Tekst(const std::vector<Tekenhandeling>& handelingen)
{
    std::ostringstream uit;
    for (const Tekenhandeling& h : handelingen)
        uit << h << '\n';
    return uit.str();
}

// One output of a window, made as the user makes it; gives what it wrote.
struct Uitvoer {
    const char* naam;
    std::function<QByteArray()> maken;
    bool toontTekst;  // the window shows the text view afterwards
};

// Makes each output into a file of its own in the test's folder, so that no save asks about
// replacing one; the page a preview asks the desktop to open is caught, not opened.
class Uitvoermaker {
public:
    Uitvoermaker(GescripteDialogen& dialogen, const QTemporaryDir& map) : dialogen_(dialogen), map_(map) {}

    QByteArray Afdrukken(QPushButton* knop)
    {
        const QString pdf = Nieuw("stand.pdf");
        dialogen_.PdfBestanden({pdf});
        QTest::mouseClick(knop, Qt::LeftButton);
        return ZonderMoment(Lezen(pdf));
    }

    QByteArray Opslaan(QPushButton* knop, const QString& naam)
    {
        const QString pad = Nieuw(naam);
        dialogen_.Paden({pad});
        QTest::mouseClick(knop, Qt::LeftButton);
        return Lezen(pad);
    }

    // The output's file in the Data folder, as the upload dialog was handed it; nothing when the
    // dialog was not shown.
    QByteArray Uploaden(QPushButton* knop, const QString& naam)
    {
        const qsizetype eerder = dialogen_.dialoogNamen.count("frmUploadHTML");
        QTest::mouseClick(knop, Qt::LeftButton);
        return dialogen_.dialoogNamen.count("frmUploadHTML") == eerder + 1 ? Lezen(Mod1::DataPad(naam)) : QByteArray();
    }

    // The page the preview wrote into the Data folder.
    QByteArray Voorbeeld(QPushButton* knop, const QString& naam)
    {
        QFile::remove(Mod1::DataPad(naam));
        QTest::mouseClick(knop, Qt::LeftButton);
        return Lezen(Mod1::DataPad(naam));
    }

private:
    QString Nieuw(const QString& naam) { return map_.filePath(QString::number(++bestanden_) + naam); }

    GescripteDialogen& dialogen_;
    const QTemporaryDir& map_;
    int bestanden_ = 0;
    UrlVanger urls_;
};
