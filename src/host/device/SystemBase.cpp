#include "host/device/SystemBase.h"

#include <QCryptographicHash>
#include <QLocale>
#include <QRandomGenerator>
#include <QSysInfo>

#include <algorithm>

namespace host {

namespace {

constexpr double screenWidthInches = 2.25;  // that of a common phone

std::vector<std::string> userLanguages()
{
    std::vector<std::string> tags;
    for (const QString& tag : QLocale::system().uiLanguages()) {
        // Scripts are left out, because the app takes whatever follows the language for its region.
        if (const QLocale locale(tag); locale.language() != QLocale::C)
            tags.push_back(locale.name().replace(u'_', u'-').toStdString());
    }
    tags.erase(std::unique(tags.begin(), tags.end()), tags.end());
    return tags.empty() ? std::vector<std::string>{"en-US"} : tags;
}

}  // namespace

platform::DeviceFacts desktopFacts(int width, int height, const std::string& language)
{
    const auto languages = language.empty() ? userLanguages() : std::vector{language};
    return {
        .os = "Linux " + QSysInfo::kernelVersion().toStdString(),
        // With "Android" in it, alerts and the pinning query take their real paths.
        .manufacturer = "Android-style desktop",
        .languages = languages,
        .locale = languages.front(),
        .screenWidth = width,
        .screenHeight = height,
        .screenDpi = static_cast<int>(width / screenWidthInches),
        .appVersion = APP_VERSION,
    };
}

SystemBase::SystemBase(platform::DeviceFacts facts, unsigned seed)
    : deviceFacts(std::move(facts))
    , generator(seed)
{
}

double SystemBase::random()
{
    // Not a standard distribution: those differ between libraries, and a seed must replay everywhere.
    return static_cast<double>(generator()) / (static_cast<double>(std::mt19937::max()) + 1);
}

std::string SystemBase::secureRandomBytes(std::size_t count)
{
    std::string bytes(count, '\0');
    std::generate(bytes.begin(), bytes.end(), [] { return static_cast<char>(QRandomGenerator::system()->generate()); });
    return bytes;
}

std::string SystemBase::md5(std::string_view bytes) const
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toStdString();
}

}  // namespace host
