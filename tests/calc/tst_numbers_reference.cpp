// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The optimised number rules against the plain digit-by-digit reference, on
// many generated inputs: the same bits when reading, the same texts when
// formatting.  The seed is fixed, so a failure repeats.
#include "numbers.h"
#include "reference_numbers.h"

#include <QTest>
#include <bit>
#include <cstring>
#include <random>

namespace {

// The value of reading `text` the optimised and the reference way, or the
// message of the failure.
template <class Read>
QString outcome(Read&& read)
{
    try {
        const long double v = read();
        unsigned char bytes[10];
        std::memcpy(bytes, &v, 10);
        return QByteArray(reinterpret_cast<const char*>(bytes), 10).toHex();
    } catch (const calc::FloatError& e) {
        return QString::fromStdString(e.message());
    }
}

// Doubles of every kind: random bit patterns, decimals with few digits (where
// the half-way cases of the formats lie), and values next to them.
class Values {
public:
    explicit Values(unsigned seed) : random_(seed) {}
    double next()
    {
        switch (random_() % 4) {
        case 0: {
            double v;
            do
                v = calc::bitCast<double>(std::uint64_t(random_()) << 32 | random_());
            while (!std::isfinite(v));
            return v;
        }
        case 1: {   // n / 10^k: 0.125, 2.675, 99999.5 and their kind
            const double n = double(std::int64_t(random_() % 20000001) - 10000000);
            return n / std::pow(10.0, double(random_() % 8));
        }
        case 2: {   // one unit either side of such a decimal
            const double n = double(random_() % 2000001) / std::pow(10.0, double(random_() % 6));
            return std::nextafter(n, random_() % 2 ? 1e300 : -1e300);
        }
        default:   // magnitudes spread over the whole range
            return (double(random_()) / 4294967296.0 + 0.5) * std::pow(10.0, double(int(random_() % 640) - 320));
        }
    }

private:
    std::mt19937 random_;
};

// Field texts: mostly numbers as doctors type them, also long digit runs,
// exponents, stray characters.
QByteArray text(std::mt19937& random)
{
    static const char alphabet[] = "0123456789012345678901234567890123456789,,,.eE+- a";
    QByteArray t;
    if (random() % 3 == 0) {
        const int length = int(random() % 40);
        for (int k = 0; k < length; ++k)
            t += alphabet[random() % (sizeof alphabet - 1)];
        return t;
    }
    if (random() % 8 == 0)
        t += random() % 2 ? '-' : '+';
    for (int k = int(random() % 24); k > 0; --k)
        t += char('0' + random() % 10);
    if (random() % 2) {
        t += ',';
        for (int k = int(random() % 24); k > 0; --k)
            t += char('0' + random() % 10);
    }
    if (random() % 4 == 0) {
        t += random() % 2 ? 'E' : 'e';
        if (random() % 2)
            t += random() % 2 ? '-' : '+';
        t += QByteArray::number(int(random() % 700));
    }
    return t;
}

}  // namespace

class NumbersAgainstReference : public QObject {
    Q_OBJECT
private slots:
    void formats();
    void reading();
};

void NumbersAgainstReference::formats()
{
    const int pairs[6][2] = {{5, 2}, {5, 1}, {4, 2}, {4, 1}, {3, 2}, {3, 1}};
    Values values(20261221);
    for (int n = 0; n < 300000; ++n) {
        const double v = values.next();
        if (!std::isfinite(v))
            continue;   // never formatted: every stored quantity is finite
        for (const auto& pair : pairs) {
            const std::string fast = calc::formatFixed(v, pair[0], pair[1], ',');
            const std::string plain = reference::formatFixed(v, pair[0], pair[1], ',');
            if (fast != plain)
                QFAIL(qPrintable(QString("fixed (%1, %2) of %3: %4, reference %5")
                                     .arg(pair[0]).arg(pair[1]).arg(v, 0, 'g', 17)
                                     .arg(QString::fromStdString(fast), QString::fromStdString(plain))));
        }
        const std::string fast = calc::formatGeneral(v, ',');
        const std::string plain = reference::formatGeneral(v, ',');
        if (fast != plain)
            QFAIL(qPrintable(QString("general of %1: %2, reference %3")
                                 .arg(v, 0, 'g', 17)
                                 .arg(QString::fromStdString(fast), QString::fromStdString(plain))));
    }
}

void NumbersAgainstReference::reading()
{
    std::mt19937 random(1221);
    for (int n = 0; n < 300000; ++n) {
        const QByteArray t = text(random);
        const std::string_view view(t.constData(), size_t(t.size()));
        const QString fast = outcome([&] { return calc::readExtended(view, ','); });
        const QString plain = outcome([&] { return reference::readExtended(view, ','); });
        if (fast != plain)
            QFAIL(qPrintable(QString("reading '%1': %2, reference %3").arg(QString::fromLatin1(t), fast, plain)));
    }
}

QTEST_APPLESS_MAIN(NumbersAgainstReference)
#include "tst_numbers_reference.moc"
