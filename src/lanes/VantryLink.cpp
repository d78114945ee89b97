/*
 * Keeps one TCP connection to Vantry up and turns each arrival into BerichtOntvangen signals. The
 * error handler records whether the peer closed or an attempt failed. State combines those flags
 * with the socket state into the numbers the timer tick acts on, and Aansluiten clears both flags
 * before each attempt. The file-level pointer huidig names the link the screens send through.
 */
#include "lanes/VantryLink.h"

#include "core/Mod1.h"
#include "lanes/VantryFrames.h"
#include "platform/Dialogen.h"
#include "platform/TekstBestand.h"

namespace {

VantryLink* huidig = nullptr;

}  // namespace

VantryLink::VantryLink(QObject* parent)
    : QObject(parent)
    , VantryAdresLezen([] { return Mod1::SetupLezen(QStringLiteral("VantryAdres")).value_or(QString()); })
{
    tmrNetwerkHerstellen.setObjectName(QStringLiteral("tmrNetwerkHerstellen"));
    tmrNetwerkHerstellen.setInterval(100);
    socket_.setObjectName(QStringLiteral("tcpTorl"));
    socket_.setReadBufferSize(MaxAankomst);

    connect(&tmrNetwerkHerstellen, &QTimer::timeout, this, &VantryLink::tmrNetwerkHerstellen_Timer);
    connect(&socket_, &QTcpSocket::readyRead, this, &VantryLink::tcpTorl_DataArrival);
    connect(&socket_, &QAbstractSocket::errorOccurred, this, [this](QAbstractSocket::SocketError fout) {
        // RemoteHostClosedError marks a close by the peer, which State reports as 8; every other
        // error marks a failure, reported as 9.
        if (fout == QAbstractSocket::RemoteHostClosedError)
            partnerGesloten_ = true;
        else
            mislukt_ = true;
    });
}

VantryLink::~VantryLink()
{
    // The shared pointer is cleared only when it still names this link, so destroying another link
    // leaves the current one in place.
    if (huidig == this)
        huidig = nullptr;
    // Closing the socket signals; by then the members the handlers use are gone.
    socket_.disconnect(this);
    socket_.abort();
}

VantryLink* VantryLink::Huidig()
{
    return huidig;
}

void VantryLink::AlsHuidigGebruiken()
{
    huidig = this;
}

void VantryLink::Start()
{
    tmrNetwerkHerstellen.start();
}

void VantryLink::Verbinden(const QString& vantryAdres)
{
    // Aborting first drops any running attempt or connection without waiting, so connectToHost
    // starts from the unconnected state.
    socket_.abort();
    adres_ = vantryAdres;
    poort_ = VantryPoort;
    Aansluiten();
}

void VantryLink::Aansluiten()
{
    mislukt_ = false;
    partnerGesloten_ = false;
    socket_.connectToHost(adres_, poort_);
}

int VantryLink::State() const
{
    switch (socket_.state()) {
    case QAbstractSocket::UnconnectedState:
        // A recorded failure outranks a peer close when both were recorded.
        if (mislukt_)
            return 9;
        return partnerGesloten_ ? 8 : 0;
    case QAbstractSocket::BoundState: return 1;
    case QAbstractSocket::ListeningState: return 2;
    case QAbstractSocket::HostLookupState: return 4;
    case QAbstractSocket::ConnectingState: return 6;
    case QAbstractSocket::ConnectedState: return 7;
    case QAbstractSocket::ClosingState: return 8;
    }
    return 9;
}

void VantryLink::BerichtVersturen(const QString& bericht)
{
    if (State() == 7)
        socket_.write(TekstBestand::NaarWindows1252(bericht));
    else
        Dialogen::Huidig().Melding(QStringLiteral("Geen verbinding met Vantry."), Dialogen::Icoon::Waarschuwing);
}

void VantryLink::tmrNetwerkHerstellen_Timer()
{
    // The first 50 ticks only count, so the check runs on every 51st tick; at 100 ms that is about
    // every 5.1 seconds.
    if (teller_ < TikkenPerControle) {
        ++teller_;
        return;
    }
    teller_ = 0;

    try {
        switch (State()) {
        // When closed, the host is read anew from the setting before connecting.
        case 0:
            adres_ = VantryAdresLezen();
            poort_ = VantryPoort;
            Aansluiten();
            break;
        // A link found listening, looking up, connecting or closing at a check is aborted and
        // retried on the same host and port.
        case 2:
        case 3:
        case 4:
        case 5:
        case 6:
        case 8:
            socket_.abort();
            Aansluiten();
            break;
        // After an error, the host is read anew as well.
        case 9:
            socket_.abort();
            adres_ = VantryAdresLezen();
            poort_ = VantryPoort;
            Aansluiten();
            break;
        // A connected (7) or bound (1) link is left alone.
        default:
            break;
        }
    } catch (...) {
        // The next supervision, 51 ticks later, tries again.
    }
}

void VantryLink::tcpTorl_DataArrival()
{
    // Only what this read returns is parsed; nothing is kept between arrivals.
    const QString tekst = TekstBestand::VanWindows1252(socket_.read(MaxAankomst));
    for (const QString& code : VantryFrames::CodesLezen(tekst)) {
        // Any other code is dropped.
        if (code == u"00001" || code == u"00002")
            emit BerichtOntvangen(code);
    }
}
