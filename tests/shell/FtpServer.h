#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// A real FTP server (Debian's python3-pyftpdlib) on 127.0.0.1 with a free port, one user
// whose home is a fresh temporary folder, for as long as the object lives.
class FtpServer {
public:
    FtpServer(const QString& gebruiker, const QString& wachtwoord);
    ~FtpServer();

    bool Draait() const { return poort_ != 0; }
    // Why the server did not start.
    QString Fout() const { return fout_; }
    // "127.0.0.1:port", as a user would type it.
    QString Adres() const;
    // A file or folder in the user's home, the server's root for that user.
    QString Pad(const QString& relatief) const { return thuis_.filePath(relatief); }

private:
    QTemporaryDir thuis_;
    QProcess proces_;
    quint16 poort_ = 0;
    QString fout_;
};

// A port on 127.0.0.1 where nothing listens.
quint16 VrijePoort();
