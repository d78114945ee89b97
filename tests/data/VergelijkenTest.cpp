/*
 * Checks the main connection's text comparisons against Qt's own case folding. Volgorde turns a
 * NOCASE comparison into a sign, and Like runs LIKE with or without an ESCAPE clause. Each test
 * compares their results with QString::toCaseFolded or with a fixed expectation. A last test
 * confirms that an ESCAPE of other than one character makes the statement fail.
 */
#include "TestOmgeving.h"

#include <QSqlQuery>

// The comparison of texts of the database: NOCASE orders and LIKE matches as Unicode's case
// folding does, for plain ASCII (compared byte by byte) as for every other letter.
class VergelijkenTest : public TestOmgeving {
protected:
    // -1, 0 or 1 as the database orders a against b.
    int Volgorde(const QString& a, const QString& b)
    {
        QSqlQuery query(DE1::Hoofd());
        // Each comparison yields 0 or 1, so their difference is the sign: for a = "Z" and b = "a",
        // folding gives "z" > "a", so 1 - 0 = 1. The four placeholders take a, b, a, b in that
        // order, which is why four values are bound.
        query.prepare("SELECT (? COLLATE NOCASE > ?) - (? COLLATE NOCASE < ?)");
        for (const QString& tekst : {a, b, a, b})
            query.addBindValue(tekst);
        // EXPECT rather than ASSERT, because ASSERT cannot return a value. A failed query marks
        // the test failed and carries on with whatever value() gives.
        EXPECT_TRUE(query.exec() && query.next());
        return query.value(0).toInt();
    }

    bool Like(const QString& tekst, const QString& patroon, const QString& escape = {})
    {
        QSqlQuery query(DE1::Hoofd());
        // Only a null escape, the default {}, picks the form without ESCAPE. An empty but non-null
        // QString still adds the clause.
        query.prepare(escape.isNull() ? "SELECT ? LIKE ?" : "SELECT ? LIKE ? ESCAPE ?");
        query.addBindValue(tekst);
        query.addBindValue(patroon);
        if (!escape.isNull())
            query.addBindValue(escape);
        EXPECT_TRUE(query.exec() && query.next());
        return query.value(0).toBool();
    }

    // Reduces QString::compare's signed difference to -1, 0 or 1 so it can be matched with
    // Volgorde.
    static int Teken(int verschil) { return (verschil > 0) - (verschil < 0); }
};

TEST_F(VergelijkenTest, VolgordeAlsHetVouwenVanDeHeleTekst)
{
    const QList<std::pair<QString, QString>> paren{
        {"jansen", "JANSEN"},    {"Jansen", "Janssen"},   {"de Vries", "De vries"}, {"Bakker", "bakker "},
        {"", "a"},               {"", ""},                {"Z", "a"},               {"_", "A"},
        {"[", "a"},              {"@", "`"},              {"Élodie", "élodie"},     {"Ærø", "ærø"},
        {"Zoë", "ZOË"},          {"Zoe", "Zoë"},          {"Zoë", "Zof"},           {"Öztürk", "Oztürk"},
        {"abc", "abcé"},         {"abcé", "ABCÉ"},        {"Rémy", "REMY"},         {"d'Ancona", "D'ANCONA"},
        {"Kelvin", "\u212Aelvin"}, {"\u017Fmit", "SMIT"}, {"straße", "STRASSE"},    {"Hüseyin", "HÜSEYİN"},
        {"ß", "s"},              {"Chloé", "Chloe"},      {"10", "9"},              {"a\u0301", "á"},
        // Beyond the first eight bytes, which equal ASCII passes at once.
        {"Achternaam1", "ACHTERNAAM1"}, {"Achternaam1", "Achternaam2"}, {"Achterna", "Achternaam"},
        {"abcdefgh[", "ABCDEFGHa"},     {"Achternaamé", "ACHTERNAAMÉ"}, {"Achternaamë", "Achternaamf"},
        {"ABCDEFGHIJKLMNOPz", "abcdefghijklmnopZ"}, {"van den Berg", "Van Den Bergh"},
    };
    for (const auto& [a, b] : paren) {
        SCOPED_TRACE((a + " | " + b).toStdString());
        // Each pair is checked both ways against the order of the whole folded strings. "_"
        // against "A" expects -1, because folded "a" follows "_", although byte order puts "A"
        // first.
        EXPECT_EQ(Volgorde(a, b), Teken(a.toCaseFolded().compare(b.toCaseFolded())));
        EXPECT_EQ(Volgorde(b, a), Teken(b.toCaseFolded().compare(a.toCaseFolded())));
    }
}

TEST_F(VergelijkenTest, LikeOpHoofdlettersEnTekensMetAccent)
{
    struct Geval {
        QString tekst, patroon, escape;
        bool past;
    };
    // "Zoë" does not match "zoe", so an accent is never folded away. "Rémy" matches "r_my" because
    // _ takes one whole character, not one byte.
    const QList<Geval> gevallen{
        {"Jansen", "jan%", {}, true},          {"Jansen", "JANSE_", {}, true},      {"Jansen", "jans_", {}, false},
        {"Jansen", "%SEN", {}, true},          {"Jansen", "%s%n", {}, true},        {"", "%", {}, true},
        {"", "_", {}, false},                  {"Élodie", "élo%", {}, true},        {"élodie", "ÉLODIE", {}, true},
        {"Ærø", "æR_", {}, true},              {"Ærø", "ær__", {}, false},          {"Zoë", "zo_", {}, true},
        {"Zoë", "zoe", {}, false},             {"Zoë", "%Ë", {}, true},             {"\u212Aelvin", "k%", {}, true},
        {"100%", "100\\%", "\\", true},        {"1000", "100\\%", "\\", false},     {"a_b", "a\\_b", "\\", true},
        {"axb", "a\\_b", "\\", false},         {"Öztürk", "öZT\\ÜRK", "\\", true},  {"x%", "X!%", "!", true},
        {"d'Ancona", "D'%", {}, true},         {"Rémy", "r_my", {}, true},          {"Remy", "r_my", {}, true},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE((g.tekst + " LIKE " + g.patroon + " ESCAPE " + g.escape).toStdString());
        EXPECT_EQ(Like(g.tekst, g.patroon, g.escape), g.past);
    }
}

TEST_F(VergelijkenTest, EenEscapeVanMeerDanEenTekenIsEenFout)
{
    QSqlQuery query(DE1::Hoofd());
    // Literal SQL is used because Like adds no ESCAPE clause for a null escape. Both a
    // two-character and an empty escape must make exec fail.
    EXPECT_FALSE(query.exec("SELECT 'a' LIKE 'a' ESCAPE 'ab'"));
    EXPECT_FALSE(query.exec("SELECT 'a' LIKE 'a' ESCAPE ''"));
}
