#include "core/password_hash.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QRandomGenerator>

#include <optional>

#include "platform/rtl/sys_utils.h"

namespace {

constexpr std::string_view Scheme = "pbkdf2-sha256";
constexpr int SaltBytes = 16;
constexpr int HashBytes = 32;
constexpr int MaxIterations = 10000000;

struct TParsed {
    int Iterations;
    QByteArray Salt;
    QByteArray Hash;
};

QByteArray Derive(std::string_view Password, const QByteArray& Salt, int Iterations)
{
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256,
                                              QByteArray(Password.data(), static_cast<qsizetype>(Password.size())),
                                              Salt, Iterations, HashBytes);
}

std::optional<TParsed> Parse(std::string_view Stored)
{
    const std::vector<std::string> parts = SplitString(Stored, '$');
    if (parts.size() != 4 || parts[0] != Scheme)
        return std::nullopt;
    int iterations = 0;
    if (!TryStrToInt(parts[1], iterations) || iterations < 1 || iterations > MaxIterations)
        return std::nullopt;
    auto decode = [](const std::string& text) {
        return QByteArray::fromBase64Encoding(QByteArray::fromStdString(text), QByteArray::AbortOnBase64DecodingErrors);
    };
    const auto salt = decode(parts[2]);
    const auto hash = decode(parts[3]);
    if (!salt || !hash || (*salt).isEmpty() || (*hash).size() != HashBytes)
        return std::nullopt;
    return TParsed{iterations, *salt, *hash};
}

} // namespace

std::string HashPassword(std::string_view Password, int Iterations)
{
    QByteArray salt(SaltBytes, '\0');
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(salt.data()), SaltBytes / 4);
    const QByteArray hash = Derive(Password, salt, Iterations);
    return std::string(Scheme) + "$" + IntToStr(Iterations) + "$" + salt.toBase64().toStdString() + "$" +
           hash.toBase64().toStdString();
}

bool IsPasswordHash(std::string_view Stored) { return Parse(Stored).has_value(); }

bool VerifyPassword(std::string_view Password, std::string_view Stored)
{
    const std::optional<TParsed> parsed = Parse(Stored);
    if (!parsed)
        return false;
    const QByteArray hash = Derive(Password, parsed->Salt, parsed->Iterations);
    unsigned char diff = 0;
    for (int i = 0; i < HashBytes; ++i)
        diff |= static_cast<unsigned char>(hash[i] ^ parsed->Hash[i]);
    return diff == 0;
}
