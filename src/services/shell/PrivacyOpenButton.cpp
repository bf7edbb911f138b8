/*
 * Chooses the policy's address by the first of the system's languages and opens it.
 */
#include "services/shell/PrivacyOpenButton.h"

#include "engine/platform/Application.h"
#include "engine/platform/Config.h"
#include "engine/platform/Url.h"
#include "kit/utilities/collections/Collections.h"

#include <array>

namespace Hexpop
{

void PrivacyOpenButton::DetailViewBtn()
{
    constexpr std::array translations{"fr", "de", "it", "ja", "ko", "pt", "ru", "es", "tr"};
    const std::string language = Get(Application::systemLanguages(), 0);
    // With "de" the key is "privacyPolicies.de"; with "en", which is not in the list, it is
    // "addresses.privacyPolicy".
    Url::Open(
        Config::Text(Contains(translations, language) ? "privacyPolicies." + language : "addresses.privacyPolicy"));
}

}
