// Writing files on a full disk, made with the file size limit of the process: the write is
// refused with a reason and the earlier file stays as it was.

#include "platform/BestandenGroep.h"
#include "platform/TekstBestand.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>

namespace {

// Files of this process cannot grow past grens bytes while it lives; a write past it fails
// (EFBIG) instead of ending the process.
class Bestandsgrens {
public:
    explicit Bestandsgrens(rlim_t grens)
    {
        getrlimit(RLIMIT_FSIZE, &eerder_);
        signaal_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit nieuw = eerder_;
        nieuw.rlim_cur = grens;
        setrlimit(RLIMIT_FSIZE, &nieuw);
    }
    ~Bestandsgrens()
    {
        setrlimit(RLIMIT_FSIZE, &eerder_);
        std::signal(SIGXFSZ, signaal_);
    }

private:
    rlimit eerder_{};
    void (*signaal_)(int) = nullptr;
};

QByteArray Lezen(const QString& pad)
{
    QFile bestand(pad);
    return bestand.open(QIODevice::ReadOnly) ? bestand.readAll() : QByteArray();
}

}  // namespace

TEST(VolleSchijfTest, TekstBestandWeigertEnLaatHetOudeStaan)
{
    QTemporaryDir map;
    const QString pad = map.filePath("pagina.html");
    ASSERT_EQ(TekstBestand::Schrijven(pad, "oud"), "");
    QString reden;
    {
        // Smaller than Qt's write buffer: the bytes reach the disk only when the file is committed.
        Bestandsgrens grens(1024);
        reden = TekstBestand::Schrijven(pad, QString(3000, u'x'));
    }
    EXPECT_EQ(reden, "De schijf is vol.");
    EXPECT_EQ(Lezen(pad), "oud");
    EXPECT_EQ(QDir(map.path()).entryList(QDir::Files), QStringList{"pagina.html"});
    // Below the limit it writes.
    Bestandsgrens grens(1024);
    EXPECT_EQ(TekstBestand::Schrijven(pad, QString(1000, u'y')), "");
    EXPECT_EQ(Lezen(pad), QByteArray(1000, 'y'));
}

// A group of files (the lanes' three) on a full disk: refused with the reason for the file that
// did not fit, the earlier group whole, no new file or journal left behind.
TEST(VolleSchijfTest, BestandenGroepWeigertEnLaatDeOudeGroepStaan)
{
    QTemporaryDir map;
    const QList<BestandenGroep::Bestand> oud{{"a.fil", "oud a"}, {"b.fil", "oud b"}};
    ASSERT_EQ(BestandenGroep::Schrijven(map.path(), "groep.jnl", "oud", oud), "");
    QString reden;
    {
        Bestandsgrens grens(1024);
        reden = BestandenGroep::Schrijven(map.path(), "groep.jnl", "nieuw",
                                          {{"a.fil", QByteArray(100, 'a')}, {"b.fil", QByteArray(3000, 'b')}});
    }
    EXPECT_EQ(reden, QDir::toNativeSeparators(map.filePath("b.fil")) + ": De schijf is vol.");
    EXPECT_EQ(Lezen(map.filePath("a.fil")), "oud a");
    EXPECT_EQ(Lezen(map.filePath("b.fil")), "oud b");
    EXPECT_EQ(QDir(map.path()).entryList(QDir::Files), (QStringList{"a.fil", "b.fil"}));
}
