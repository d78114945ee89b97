#pragma once

#include <QObject>
#include <QString>
#include <QTcpSocket>
#include <QTimer>
#include <functional>

// The link to the front-desk program Vantry: one TCP client connection for the whole run,
// kept up by the timer tmrNetwerkHerstellen. The main window holds it as tcpTorl, calls
// Verbinden at start-up and Start when it is created.
//
// Messages are framed as "{" + five-digit code + rest + "}", in Windows-1252, without
// separators. What Vantry sends is read and ignored: the recognised codes are only reported
// through BerichtOntvangen.
class VantryLink : public QObject {
    Q_OBJECT

public:
    // The front desk listens on this port; tests point it at a port of their own.
    static inline quint16 VantryPoort = 1020;
    // At most this much is buffered and read per data arrival; more is a later arrival.
    static constexpr qint64 MaxAankomst = 64 * 1024;
    // The supervision counts this many ticks and acts on the next one.
    static constexpr int TikkenPerControle = 50;

    explicit VantryLink(QObject* parent = nullptr);
    ~VantryLink() override;

    // The main window's link, through which the screens send; nullptr while there is none.
    static VantryLink* Huidig();
    // Makes this the link the screens send through, for as long as it lives.
    void AlsHuidigGebruiken();

    // Starts the supervision timer (100 ms).
    void Start();

    // Closes the link, sets the host and the port (the local port is left to the system)
    // and starts connecting; does not wait for the outcome.
    void Verbinden(const QString& vantryAdres);

    // The link state as the numbers the supervision acts on:
    //   0 closed, 1 open not connected, 2 listening, 3 connection pending, 4 resolving the
    //   host name, 5 host name resolved, 6 connecting, 7 connected, 8 closing (the peer has
    //   closed), 9 error.
    // From the socket: Unconnected is 0, or 9 after a failed attempt or any other socket
    // error, or 8 after the peer closed the connection; Bound 1, Listening 2, HostLookup 4,
    // Connecting 6, Connected 7, Closing 8. 3 and 5 do not occur, Qt goes from the lookup
    // straight to connecting. Every connection attempt forgets the earlier failure.
    int State() const;

    // Sends the complete frame, braces included, when connected; otherwise tells the user
    // and drops it.
    void BerichtVersturen(const QString& bericht);

    // One tick of tmrNetwerkHerstellen.
    void tmrNetwerkHerstellen_Timer();
    // Reads what arrived and takes the complete frames from it.
    void tcpTorl_DataArrival();

    // Where the supervision reads the host when it sets the link up anew (states 0 and 9);
    // by default the setting VantryAdres of the setup store.
    std::function<QString()> VantryAdresLezen;

    QTimer tmrNetwerkHerstellen;

    QTcpSocket& Socket() { return socket_; }

signals:
    // A recognised code ("00001" or "00002") arrived; nothing in the program acts on it.
    void BerichtOntvangen(const QString& code);

private:
    void Aansluiten();

    QTcpSocket socket_;
    QString adres_;
    quint16 poort_ = 0;
    bool mislukt_ = false;
    bool partnerGesloten_ = false;
    int teller_ = 0;
};
