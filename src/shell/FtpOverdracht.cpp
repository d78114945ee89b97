#include "shell/FtpOverdracht.h"

#include <QDir>
#include <QElapsedTimer>
#include <QLibrary>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QUrl>

#include <optional>
#include <type_traits>

// libcurl's functions, from the library loaded the first time an upload window opens: linked to
// the program, libcurl and the TLS, name and login libraries it pulls in would be loaded at every
// start of the program, for what only an upload needs.
struct CurlBibliotheek {
    decltype(&::curl_global_init) global_init = nullptr;
    decltype(&::curl_easy_init) easy_init = nullptr;
    decltype(&::curl_easy_setopt) easy_setopt = nullptr;
    decltype(&::curl_easy_cleanup) easy_cleanup = nullptr;
    decltype(&::curl_multi_init) multi_init = nullptr;
    decltype(&::curl_multi_add_handle) multi_add_handle = nullptr;
    decltype(&::curl_multi_remove_handle) multi_remove_handle = nullptr;
    decltype(&::curl_multi_perform) multi_perform = nullptr;
    decltype(&::curl_multi_info_read) multi_info_read = nullptr;
    decltype(&::curl_multi_poll) multi_poll = nullptr;
    decltype(&::curl_multi_cleanup) multi_cleanup = nullptr;
};

namespace {

constexpr long VerbindenSeconden = 30;
constexpr long ServerAntwoordSeconden = 30;
// A transfer that moves less than one byte a second for a minute is given up.
constexpr long TraagSeconden = 60;

bool HeeftStuurteken(const QString& tekst)
{
    for (const QChar teken : tekst) {
        if (teken.category() == QChar::Other_Control)
            return true;
    }
    return false;
}

bool IsVeiligDeel(const QString& deel)
{
    return !deel.contains("..") && !deel.contains('\\') && !HeeftStuurteken(deel);
}

// Every failure in the user's words: libcurl's own descriptions are English. map is the folder
// on the server, from its root.
QString Omschrijving(CURLcode code, const QString& map)
{
    switch (code) {
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_URL_MALFORMAT: return QStringLiteral("De FTP url is ongeldig.");
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_PROXY: return QStringLiteral("De proxy server voor de verbinding is niet bereikbaar.");
    case CURLE_COULDNT_RESOLVE_HOST: return QStringLiteral("De FTP server is niet gevonden.");
    case CURLE_COULDNT_CONNECT: return QStringLiteral("Er is geen verbinding met de FTP server mogelijk.");
    case CURLE_OPERATION_TIMEDOUT: return QStringLiteral("De FTP server antwoordt niet.");
    case CURLE_LOGIN_DENIED:
    case CURLE_FTP_WEIRD_PASS_REPLY:
    case CURLE_AUTH_ERROR: return QStringLiteral("De FTP server weigert de gebruikersnaam of het wachtwoord.");
    case CURLE_REMOTE_ACCESS_DENIED:
        return QStringLiteral("De FTP server weigert de toegang tot de map \"%1\": maak die map aan op de server, of "
                              "stel met torl-instellen een andere FTPmap in.")
            .arg(map);
    case CURLE_UPLOAD_FAILED: return QStringLiteral("De FTP server weigert het bestand.");
    case CURLE_REMOTE_DISK_FULL: return QStringLiteral("De schijf van de FTP server is vol.");
    case CURLE_FILESIZE_EXCEEDED: return QStringLiteral("Het bestand is te groot voor de FTP server.");
    case CURLE_FTP_ACCEPT_FAILED:
    case CURLE_FTP_ACCEPT_TIMEOUT:
    case CURLE_FTP_WEIRD_PASV_REPLY:
    case CURLE_FTP_WEIRD_227_FORMAT:
    case CURLE_FTP_CANT_GET_HOST:
    case CURLE_FTP_PORT_FAILED:
    case CURLE_FTP_PRET_FAILED: return QStringLiteral("De gegevensverbinding met de FTP server is mislukt.");
    case CURLE_WEIRD_SERVER_REPLY:
    case CURLE_FTP_COULDNT_SET_TYPE:
    case CURLE_QUOTE_ERROR: return QStringLiteral("De FTP server geeft een onverwacht antwoord.");
    case CURLE_GOT_NOTHING:
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_PARTIAL_FILE: return QStringLiteral("De verbinding met de FTP server is onderbroken.");
    case CURLE_READ_ERROR:
    case CURLE_SEND_FAIL_REWIND: return QStringLiteral("Het bestand kan niet worden gelezen.");
    case CURLE_OUT_OF_MEMORY: return QStringLiteral("Er is niet genoeg geheugen voor de FTP overdracht.");
    case CURLE_ABORTED_BY_CALLBACK: return QStringLiteral("De FTP overdracht is afgebroken.");
    case CURLE_USE_SSL_FAILED:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_CRL_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
    case CURLE_SSL_CLIENTCERT:
    case CURLE_SSL_ENGINE_NOTFOUND:
    case CURLE_SSL_ENGINE_SETFAILED:
    case CURLE_SSL_ENGINE_INITFAILED:
    case CURLE_SSL_SHUTDOWN_FAILED: return QStringLiteral("De beveiligde verbinding met de FTP server is mislukt.");
    default: return QStringLiteral("De FTP overdracht is mislukt.");
    }
}

// A line of the server as UTF-8, or as Latin-1 when it is not valid UTF-8: a server that
// repeats a password in Latin-1 then shows its letters, where the mask finds them.
QString ServerRegel(const char* bytes, qsizetype lengte)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString regel = utf8(QByteArrayView(bytes, lengte));
    return utf8.hasError() ? QString::fromLatin1(bytes, lengte) : regel;
}

QString Procentcodering(const QByteArray& bytes)
{
    QString gecodeerd;
    for (const char byte : bytes)
        gecodeerd += '%' + QString::number(static_cast<uchar>(byte), 16).rightJustified(2, '0');
    return gecodeerd;
}

// A pattern for one code point as it may be written back: itself, its UTF-8 bytes read as
// Latin-1, or percent-encoded from UTF-8 or from Latin-1; a blank also as "+".
QString TekenPatroon(char32_t teken)
{
    const QString los = QString::fromUcs4(&teken, 1);
    const QByteArray utf8 = los.toUtf8();
    QStringList spellingen{QRegularExpression::escape(los), QRegularExpression::escape(QString::fromLatin1(utf8)),
                           Procentcodering(utf8)};
    if (teken <= 0xFF)
        spellingen << Procentcodering(QByteArray(1, static_cast<char>(teken)));
    if (teken == U' ')
        spellingen << "\\+";
    spellingen.removeDuplicates();
    return "(?:" + spellingen.join('|') + ')';
}

// Loaded and set up once; nullptr when libcurl is missing or cannot be set up.
const CurlBibliotheek* CurlLaden()
{
    static const std::optional<CurlBibliotheek> curl = []() -> std::optional<CurlBibliotheek> {
        QLibrary bibliotheek("curl", 4);
        CurlBibliotheek c;
        bool compleet = bibliotheek.load();
        const auto zoek = [&](auto& functie, const char* naam) {
            functie = reinterpret_cast<std::remove_reference_t<decltype(functie)>>(bibliotheek.resolve(naam));
            compleet = compleet && functie != nullptr;
        };
        zoek(c.global_init, "curl_global_init");
        zoek(c.easy_init, "curl_easy_init");
        zoek(c.easy_setopt, "curl_easy_setopt");
        zoek(c.easy_cleanup, "curl_easy_cleanup");
        zoek(c.multi_init, "curl_multi_init");
        zoek(c.multi_add_handle, "curl_multi_add_handle");
        zoek(c.multi_remove_handle, "curl_multi_remove_handle");
        zoek(c.multi_perform, "curl_multi_perform");
        zoek(c.multi_info_read, "curl_multi_info_read");
        zoek(c.multi_poll, "curl_multi_poll");
        zoek(c.multi_cleanup, "curl_multi_cleanup");
        if (!compleet || c.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK)
            return std::nullopt;
        return c;
    }();
    return curl ? &*curl : nullptr;
}

}  // namespace

FtpOverdracht::FtpOverdracht() : curl_(CurlLaden())
{
    if (curl_)
        multi_ = curl_->multi_init();
}

FtpOverdracht::~FtpOverdracht()
{
    Close();
    if (multi_)
        curl_->multi_cleanup(multi_);
}

QStringList FtpOverdracht::MapDelen(const QString& map)
{
    if (!IsVeiligDeel(map))
        throw FtpFout(QStringLiteral(
            "De FTP map wordt geweigerd: een map op de server mag geen \"..\", \"\\\" of stuurtekens bevatten."));
    return map.split('/', Qt::SkipEmptyParts);
}

QString FtpOverdracht::Adres(const QString& url, const QString& map, const QString& naam)
{
    QString tekst = url.trimmed();
    if (tekst.isEmpty())
        throw FtpFout(QStringLiteral("Er is geen FTP url opgegeven."));
    if (!tekst.contains("://"))
        tekst.prepend("ftp://");
    const QUrl server(tekst, QUrl::StrictMode);
    if (!server.isValid() || server.host().isEmpty())
        throw FtpFout(QStringLiteral("De FTP url is ongeldig."));
    const QString schema = server.scheme().toLower();
    if (schema != "ftp" && schema != "ftps")
        throw FtpFout(QStringLiteral("De FTP url moet het adres van een FTP server zijn."));
    if (!server.userInfo().isEmpty())
        throw FtpFout(
            QStringLiteral("De FTP url mag geen gebruikersnaam of wachtwoord bevatten; die worden apart ingevuld."));

    const QStringList delen = MapDelen(map);
    if (naam.isEmpty() || naam.contains('/') || !IsVeiligDeel(naam))
        throw FtpFout(QStringLiteral("De bestandsnaam \"%1\" is ongeldig.").arg(naam));

    // Only scheme, host and port are taken from the address. "%2F" makes the path absolute
    // from the server's root instead of from the folder the login lands in.
    QUrl basis;
    basis.setScheme(schema);
    basis.setHost(server.host());
    basis.setPort(server.port());
    QStringList pad;
    for (const QString& deel : delen)
        pad.append(QString::fromLatin1(QUrl::toPercentEncoding(deel)));
    pad.append(QString::fromLatin1(QUrl::toPercentEncoding(naam)));
    return basis.toString(QUrl::FullyEncoded) + "/%2F" + pad.join('/');
}

void FtpOverdracht::Put(const QString& lokaalPad, const QString& map, const QString& naam)
{
    Close();
    responseCode_ = 0;
    responseInfo_.clear();
    laatsteAntwoord_.clear();
    weigering_.clear();

    const QString adres = Adres(URL, map, naam);
    map_ = '/' + MapDelen(map).join('/');
    if (HeeftStuurteken(UserName) || HeeftStuurteken(Password))
        throw FtpFout(QStringLiteral("De FTP gebruikersnaam of het wachtwoord bevat ongeldige tekens."));
    bestand_.setFileName(lokaalPad);
    if (!bestand_.exists())
        throw FtpFout(QStringLiteral("Het bestand \"%1\" bestaat niet.").arg(QDir::toNativeSeparators(lokaalPad)));
    if (!bestand_.open(QIODevice::ReadOnly))
        throw FtpFout(QStringLiteral("Het bestand \"%1\" kan niet worden gelezen: %2")
                          .arg(QDir::toNativeSeparators(lokaalPad), bestand_.errorString()));
    if (!multi_ || !(easy_ = curl_->easy_init())) {
        bestand_.close();
        throw FtpFout(QStringLiteral("De FTP verbinding kan niet worden opgezet."));
    }

    curl_->easy_setopt(easy_, CURLOPT_URL, adres.toUtf8().constData());
    curl_->easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "ftp,ftps");
    curl_->easy_setopt(easy_, CURLOPT_USERNAME, UserName.toUtf8().constData());
    curl_->easy_setopt(easy_, CURLOPT_PASSWORD, Password.toUtf8().constData());
    curl_->easy_setopt(easy_, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_TRY));
    curl_->easy_setopt(easy_, CURLOPT_UPLOAD, 1L);
    curl_->easy_setopt(easy_, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(bestand_.size()));
    curl_->easy_setopt(easy_, CURLOPT_READFUNCTION, &FtpOverdracht::Lezen);
    curl_->easy_setopt(easy_, CURLOPT_READDATA, this);
    curl_->easy_setopt(easy_, CURLOPT_HEADERFUNCTION, &FtpOverdracht::Antwoord);
    curl_->easy_setopt(easy_, CURLOPT_HEADERDATA, this);
    curl_->easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
    curl_->easy_setopt(easy_, CURLOPT_CONNECTTIMEOUT, VerbindenSeconden);
    curl_->easy_setopt(easy_, CURLOPT_SERVER_RESPONSE_TIMEOUT, ServerAntwoordSeconden);
    curl_->easy_setopt(easy_, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_->easy_setopt(easy_, CURLOPT_LOW_SPEED_TIME, TraagSeconden);
    // The connection ends with the transfer, so closing never has to wait for the server.
    curl_->easy_setopt(easy_, CURLOPT_FORBID_REUSE, 1L);

    if (curl_->multi_add_handle(multi_, easy_) != CURLM_OK) {
        Close();
        throw FtpFout(QStringLiteral("De FTP verbinding kan niet worden opgezet."));
    }
}

void FtpOverdracht::Verwerken(int maxWachtMs)
{
    QElapsedTimer klok;
    klok.start();
    while (easy_) {
        int lopend = 0;
        const CURLMcode code = curl_->multi_perform(multi_, &lopend);
        if (code != CURLM_OK)
            throw FtpFout(
                QStringLiteral("De FTP overdracht kan niet verder (fout %1 in de FTP bibliotheek).").arg(code));
        int rest = 0;
        while (CURLMsg* bericht = curl_->multi_info_read(multi_, &rest)) {
            if (bericht->msg == CURLMSG_DONE && bericht->easy_handle == easy_) {
                Afronden(bericht->data.result);
                return;
            }
        }
        const qint64 over = maxWachtMs - klok.elapsed();
        if (over <= 0)
            return;
        curl_->multi_poll(multi_, nullptr, 0, static_cast<int>(over), nullptr);
    }
}

void FtpOverdracht::Afronden(CURLcode resultaat)
{
    responseCode_ = resultaat;
    if (resultaat == CURLE_OK) {
        responseInfo_ = laatsteAntwoord_;
    } else {
        responseInfo_ = Omschrijving(resultaat, map_);
        if (!weigering_.isEmpty())
            responseInfo_ += " (" + weigering_ + ")";
    }
    Close();
    if (StateChanged)
        StateChanged(resultaat == CURLE_OK ? icResponseCompleted : icError);
}

void FtpOverdracht::Close()
{
    if (easy_) {
        curl_->multi_remove_handle(multi_, easy_);
        curl_->easy_cleanup(easy_);
        easy_ = nullptr;
    }
    bestand_.close();
}

QString FtpOverdracht::ResponseInfo() const
{
    // A server may repeat what it was sent; the password is never handed on.
    return Gemaskeerd(responseInfo_, Password);
}

QString FtpOverdracht::Gemaskeerd(const QString& tekst, const QString& wachtwoord)
{
    if (wachtwoord.isEmpty())
        return tekst;
    // Every character may come back composed or decomposed ("é", or "e" and its accent), as itself
    // in any case, also where a case has more letters ("ß" as "SS"), each of those letters and
    // accents also as its UTF-8 bytes read as Latin-1 ("Ã©") or percent-encoded from UTF-8 or
    // from Latin-1 (hex digits in either case), a blank also as "+", in any mix.
    QString patroon;
    for (const char32_t teken : wachtwoord.normalized(QString::NormalizationForm_C).toUcs4()) {
        const QString los = QString::fromUcs4(&teken, 1);
        QStringList vormen;
        for (const QString& vorm : {los, los.normalized(QString::NormalizationForm_D)}) {
            for (const QString& spelling : {vorm, vorm.toUpper(), vorm.toLower()}) {
                QString deel;
                for (const char32_t code : spelling.toUcs4())
                    deel += TekenPatroon(code);
                vormen << deel;
            }
        }
        vormen.removeDuplicates();
        patroon += "(?:" + vormen.join('|') + ')';
    }
    const QRegularExpression spelling(patroon, QRegularExpression::CaseInsensitiveOption);
    QString uit = tekst;
    uit.replace(spelling, QStringLiteral("****"));
    return uit;
}

size_t FtpOverdracht::Lezen(char* buffer, size_t grootte, size_t aantal, void* zelf)
{
    auto* overdracht = static_cast<FtpOverdracht*>(zelf);
    const qint64 gelezen = overdracht->bestand_.read(buffer, static_cast<qint64>(grootte * aantal));
    return gelezen < 0 ? CURL_READFUNC_ABORT : static_cast<size_t>(gelezen);
}

size_t FtpOverdracht::Antwoord(char* buffer, size_t grootte, size_t aantal, void* zelf)
{
    auto* overdracht = static_cast<FtpOverdracht*>(zelf);
    const QString regel = ServerRegel(buffer, static_cast<qsizetype>(grootte * aantal)).trimmed();
    if (regel.isEmpty())
        return grootte * aantal;
    overdracht->laatsteAntwoord_ = regel;
    // The last refusal stays until the server accepts something after it; the goodbye that
    // answers the closing QUIT is no such acceptance.
    static const QRegularExpression antwoordCode(R"(^([1-5])\d\d(?:[ -]|$))");
    const QRegularExpressionMatch code = antwoordCode.match(regel);
    if (code.hasMatch()) {
        if (code.captured(1).toInt() >= 4)
            overdracht->weigering_ = regel;
        else if (!regel.startsWith("221"))
            overdracht->weigering_.clear();
    }
    return grootte * aantal;
}
