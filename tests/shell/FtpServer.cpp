#include "FtpServer.h"

#include <QFileInfo>
#include <QTcpServer>

namespace {

// Listens on a port chosen by the system and prints it once it accepts connections. A
// failed login is answered at once instead of after the usual delay.
const char* const Script = R"(
import logging, sys
logging.basicConfig(level=logging.WARNING)
from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.servers import FTPServer
thuis, gebruiker, wachtwoord = sys.argv[1:4]
toegang = DummyAuthorizer()
toegang.add_user(gebruiker, wachtwoord, thuis, perm="elradfmwMT")
FTPHandler.authorizer = toegang
FTPHandler.auth_failed_timeout = 0
server = FTPServer(("127.0.0.1", 0), FTPHandler)
print(server.address[1], flush=True)
server.serve_forever(handle_exit=False)
)";

}  // namespace

FtpServer::FtpServer(const QString& gebruiker, const QString& wachtwoord)
{
    // Debian's interpreter, which has the package, even when another python3 comes first.
    const QString python = QFileInfo::exists("/usr/bin/python3") ? "/usr/bin/python3" : "python3";
    proces_.start(python, {"-c", Script, thuis_.path(), gebruiker, wachtwoord});
    if (!proces_.waitForStarted()) {
        fout_ = proces_.errorString();
        return;
    }
    while (!proces_.canReadLine() && proces_.waitForReadyRead(15000)) {
    }
    poort_ = proces_.readLine().trimmed().toUShort();
    if (poort_ == 0)
        fout_ = QString::fromLocal8Bit(proces_.readAllStandardError());
}

FtpServer::~FtpServer()
{
    if (proces_.state() != QProcess::NotRunning) {
        proces_.kill();
        proces_.waitForFinished();
    }
}

QString FtpServer::Adres() const
{
    return QStringLiteral("127.0.0.1:%1").arg(poort_);
}

quint16 VrijePoort()
{
    QTcpServer server;
    server.listen(QHostAddress::LocalHost);
    return server.serverPort();
}
