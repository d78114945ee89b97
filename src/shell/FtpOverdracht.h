#pragma once

#include <curl/curl.h>

#include <QFile>
#include <QString>
#include <QStringList>
#include <functional>
#include <stdexcept>

struct CurlBibliotheek;

// A request that cannot be made or driven (bad address or folder, missing local file, a
// failure of the FTP library itself). Tekst() is the Dutch description for the user.
class FtpFout : public std::runtime_error {
public:
    explicit FtpFout(const QString& tekst) : std::runtime_error(tekst.toStdString()), tekst_(tekst) {}
    QString Tekst() const { return tekst_; }

private:
    QString tekst_;
};

// The FTP client of the upload dialog: uploads one file with libcurl's multi interface.
// Nothing happens by itself; the owner calls Verwerken from its timer, which drives the
// transfer a little and reports the end through StateChanged, so the window stays
// responsive. The user name and password go to libcurl as options only; they never
// appear in an address or in ResponseInfo. TLS is used when the server offers it.
class FtpOverdracht {
public:
    // The states reported through StateChanged.
    static constexpr int icError = 11;
    static constexpr int icResponseCompleted = 12;

    FtpOverdracht();
    ~FtpOverdracht();
    FtpOverdracht(const FtpOverdracht&) = delete;
    FtpOverdracht& operator=(const FtpOverdracht&) = delete;

    // Server address (host, host:port, ftp://host[:port] or ftps://...), user and password.
    QString URL;
    QString UserName;
    QString Password;

    // Starts the upload of the local file to "/" & map & "/" & naam on the server.
    // Throws FtpFout when the request cannot be made; nothing is sent then.
    void Put(const QString& lokaalPad, const QString& map, const QString& naam);
    // Drives the running transfer for at most maxWachtMs milliseconds. Throws FtpFout on a
    // failure of the library itself.
    void Verwerken(int maxWachtMs);
    // Ends the connection; a running transfer is abandoned without waiting for the server.
    void Close();

    bool StillExecuting() const { return easy_ != nullptr; }
    // 0 when the last request succeeded, else libcurl's code of the failure.
    long ResponseCode() const { return responseCode_; }
    // After a failure: what went wrong in Dutch, followed by the server's refusal in brackets
    // when it gave one; after success the server's last answer.
    QString ResponseInfo() const;

    // The text with every spelling of the password replaced by "****": as typed, in another
    // case, composed or decomposed, in UTF-8 or Latin-1, percent-encoded, or a mix of these.
    static QString Gemaskeerd(const QString& tekst, const QString& wachtwoord);

    // Called with icError or icResponseCompleted when a request has ended.
    std::function<void(int)> StateChanged;

    // The folder on the server as path segments; throws FtpFout for a folder with "..", "\"
    // or control characters. Empty segments (leading, trailing or double slashes) are dropped.
    static QStringList MapDelen(const QString& map);
    // The full address of the file on the server, absolute from its root, each segment
    // percent-encoded. Throws FtpFout for an address that is not a plain FTP server address.
    static QString Adres(const QString& url, const QString& map, const QString& naam);

private:
    static size_t Lezen(char* buffer, size_t grootte, size_t aantal, void* zelf);
    static size_t Antwoord(char* buffer, size_t grootte, size_t aantal, void* zelf);
    void Afronden(CURLcode resultaat);

    const CurlBibliotheek* curl_;  // nullptr without libcurl
    CURLM* multi_ = nullptr;
    CURL* easy_ = nullptr;
    QFile bestand_;
    QString map_;  // the folder on the server, from its root
    QString laatsteAntwoord_;
    QString weigering_;  // the server's last refusal (4xx, 5xx) of this request
    long responseCode_ = 0;
    QString responseInfo_;
};
