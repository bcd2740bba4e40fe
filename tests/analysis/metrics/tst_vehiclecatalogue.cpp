/*
 * Checks the static vehicle catalogue built from its source rows: keys are unique and each row
 * gives one entry, and every entry has a class, an in-range tier and a name. It also checks that
 * chosen keys with non-ASCII characters, or with a display name that differs from the key, map to
 * the right info. The lookup rows test cleanVehicleTag and lookupVehicle on replay tags. They
 * cover how the prefix up to the last underscore is stripped, which key wins when several fit, and
 * how case and accents are treated.
 */
#include "analysis/metrics/vehiclecatalogue.h"
#include "analysis/metrics/vehiclecataloguerows.h"

#include <QSet>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Both bounds are inclusive; every catalogue entry must have a tier from 1 to 11.
constexpr int lowestTier = 1;
constexpr int highestTier = 11;

} // namespace

// Readable failure output for QCOMPARE.
static char* toString(const VehicleInfo& info)
{
    // The int arg fills %1 with the tier, then the two-string arg fills %2 and %3 with the class
    // tag and name, giving text such as "{10, heavyTank, IS-7}".
    return QTest::toString(u"{%1, %2, %3}"_s.arg(info.tier).arg(vehicleClassTag(info.type), info.name));
}

class TestVehicleCatalogue final : public QObject
{
    Q_OBJECT

private slots:
    void everyKeyOnce();
    void everyEntryHasAKnownClassAndTier();
    void entries_data();
    void entries();
    void lookup_data();
    void lookup();
};

void TestVehicleCatalogue::everyKeyOnce()
{
    QSet<QString> seen;
    // A repeated key fails the check inside the loop, and the size comparison after it shows the
    // catalogue kept exactly one entry per row.
    for (const VehicleCatalogueRow& row : vehicleCatalogueRows()) {
        QVERIFY2(!seen.contains(row.key), qPrintable(row.key));
        seen.insert(row.key);
    }
    QCOMPARE(qsizetype(vehicleCatalogue().size()), seen.size());
}

void TestVehicleCatalogue::everyEntryHasAKnownClassAndTier()
{
    for (auto it = vehicleCatalogue().cbegin(); it != vehicleCatalogue().cend(); ++it) {
        QVERIFY2(it.value().type != VehicleClass::Unknown, qPrintable(it.key()));
        QVERIFY2(it.value().tier >= lowestTier && it.value().tier <= highestTier, qPrintable(it.key()));
        QVERIFY2(!it.value().name.isEmpty(), qPrintable(it.key()));
    }
}

void TestVehicleCatalogue::entries_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<VehicleInfo>("info");
    const auto row = [](const char* name, const QString& key, int tier, const QString& type, const QString& shown) {
        // lookup_data passes "unknown" through this same call, so that tag too yields a class
        // rather than an empty optional.
        QTest::newRow(name) << key << VehicleInfo{tier, vehicleClassFromTag(type).value(), shown};
    };
    row("cyrillic heavy", u"КР-1"_s, 11, u"heavyTank"_s, u"КР-1"_s);
    row("cyrillic medium", u"Объект 432У"_s, 11, u"mediumTank"_s, u"Объект 432У"_s);
    row("umlaut", u"Mäuschen"_s, 9, u"heavyTank"_s, u"Mäuschen"_s);
    row("circumflex", u"Bat.-Châtillon 25 t"_s, 10, u"mediumTank"_s, u"Bat.-Châtillon 25 t"_s);
    row("caron", u"Škoda T 56"_s, 8, u"heavyTank"_s, u"Škoda T 56"_s);
    row("dot above", u"DS PZInż"_s, 5, u"mediumTank"_s, u"DS PZInż"_s);
    row("umlaut light", u"LeKpz Borkenkäfer"_s, 11, u"lightTank"_s, u"LeKpz Borkenkäfer"_s);
    // In these renamed rows the key differs from the stored name, so the entry found by key must
    // carry the other text.
    row("renamed heavy", u"T95/FV4201 Chieftain"_s, 10, u"heavyTank"_s, u"Chieftain T95/FV4201"_s);
    row("renamed accented", u"AMX M4 mle. 49"_s, 8, u"heavyTank"_s, u"AMX M4 mle. 49 Liberté"_s);
    row("renamed medium", u"Carro 45t"_s, 10, u"mediumTank"_s, u"Carro da Combattimento 45 t"_s);
    row("renamed light", u"RU 251"_s, 9, u"lightTank"_s, u"Spähpanzer Ru 251"_s);
    row("renamed light tier 4", u"Pz.Kpfw. II Luchs"_s, 4, u"lightTank"_s, u"Luchs"_s);
    row("renamed tank destroyer", u"JagdPz E 100"_s, 10, u"AT-SPG"_s, u"Jagdpanzer E 100"_s);
    row("renamed artillery", u"Conqueror Gun Carriage"_s, 10, u"SPG"_s, u"ConquerorGC"_s);
    row("apostrophe", u"Carro d'assalto P.88"_s, 7, u"heavyTank"_s, u"Carro d'assalto P.88"_s);
    row("asterisk", u"TOG II*"_s, 6, u"heavyTank"_s, u"TOG II*"_s);
}

void TestVehicleCatalogue::entries()
{
    QFETCH(QString, key);
    QFETCH(VehicleInfo, info);
    QVERIFY(vehicleCatalogue().contains(key));
    QCOMPARE(vehicleCatalogue().value(key), info);
}

void TestVehicleCatalogue::lookup_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("cleaned");
    QTest::addColumn<VehicleInfo>("info");
    const auto row = [](const char* name, const QString& tag, const QString& cleaned, int tier, const QString& type,
                        const QString& shown) {
        QTest::newRow(name) << tag << cleaned << VehicleInfo{tier, vehicleClassFromTag(type).value(), shown};
    };
    const QString heavy = u"heavyTank"_s;
    const QString medium = u"mediumTank"_s;
    const QString unknown = u"unknown"_s;

    row("nation and code dropped", u"ussr-R45_IS-7"_s, u"IS-7"_s, 10, heavy, u"IS-7"_s);
    row("vk7201 in upper case", u"germany-G92_VK7201"_s, u"VK 72.01 (K)"_s, 10, heavy, u"VK 72.01 (K)"_s);
    row("vk7201 anywhere", u"Germany-G92_vk7201_x"_s, u"VK 72.01 (K)"_s, 10, heavy, u"VK 72.01 (K)"_s);
    row("lewandowskiego", u"poland-Pl15_60TP_Lewandowskiego"_s, u"60TP Lewandowskiego"_s, 10, heavy,
        u"60TP Lewandowskiego"_s);
    row("wz-111 5a display name", u"china-Ch41_WZ-111_5A"_s, u"WZ-111 5A"_s, 10, heavy, u"WZ-111 model 5A"_s);
    // Only the text after the last underscore is kept, so "Super_Conqueror" cleans to "Conqueror",
    // which finds the tier 9 entry.
    row("last part only", u"uk-GB91_Super_Conqueror"_s, u"Conqueror"_s, 9, heavy, u"Conqueror"_s);
    // "Patton" is not itself a key, so the scan takes the first key that contains it, "M46
    // Patton".
    row("first containing key wins", u"usa-A63_M46_Patton"_s, u"Patton"_s, 9, medium, u"M46 Patton"_s);
    // "Leopard1" matches no key exactly, and the key "Leo" contained in it gives that entry's
    // info.
    row("first contained key wins", u"germany-G89_Leopard1"_s, u"Leopard1"_s, 7, medium, u"Leo"_s);
    // The scan ignores case, so "tiger ii" lands on "Tiger I" even though "Tiger II" exists. The
    // next row shows that an exact match is preferred over the scan.
    row("case ignored in scan", u"tiger ii"_s, u"tiger ii"_s, 7, heavy, u"Tiger I"_s);
    row("exact beats scan", u"Tiger II"_s, u"Tiger II"_s, 8, heavy, u"Tiger II"_s);
    // When nothing matches, the cleaned text becomes the name, with tier 0 and the unknown class.
    row("no overlap", u"ussr-R90_IS_4M"_s, u"4M"_s, 0, unknown, u"4M"_s);
    row("no underscore is a key", u"IS-7"_s, u"IS-7"_s, 10, heavy, u"IS-7"_s);
    // Without an underscore the whole tag, nation prefix included, is the cleaned text, and the
    // scan still finds the Chieftain key inside it.
    row("no underscore keeps prefix", u"usa-T95/FV4201 Chieftain"_s, u"usa-T95/FV4201 Chieftain"_s, 10, heavy,
        u"Chieftain T95/FV4201"_s);
    row("accented key exact", u"germany-G_Mäuschen"_s, u"Mäuschen"_s, 9, heavy, u"Mäuschen"_s);
    // Accents are not folded, so "Mauschen" misses "Mäuschen" and falls back to the contained key
    // "Maus".
    row("accent not folded", u"germany-G_Mauschen"_s, u"Mauschen"_s, 10, heavy, u"Maus"_s);
    row("accent missing misses", u"Bat.-Chatillon 25 t"_s, u"Bat.-Chatillon 25 t"_s, 0, unknown,
        u"Bat.-Chatillon 25 t"_s);
    row("cyrillic case folded", u"кр-1"_s, u"кр-1"_s, 11, heavy, u"КР-1"_s);
    row("cyrillic exact", u"Объект 432У"_s, u"Объект 432У"_s, 11, medium, u"Объект 432У"_s);
    row("empty tag", QString(), QString(), 0, unknown, QString());
    // A trailing underscore leaves an empty cleaned text, which is treated like an empty tag.
    row("tag ending in underscore", u"ussr-R45_"_s, QString(), 0, unknown, QString());
}

void TestVehicleCatalogue::lookup()
{
    QFETCH(QString, tag);
    QFETCH(QString, cleaned);
    QFETCH(VehicleInfo, info);
    QCOMPARE(cleanVehicleTag(tag), cleaned);
    QCOMPARE(lookupVehicle(tag), info);
}

QTEST_GUILESS_MAIN(TestVehicleCatalogue)
#include "tst_vehiclecatalogue.moc"
