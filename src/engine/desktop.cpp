/*
 * Turns web pages and mail drafts into addresses for one opener; without an opener nothing
 * happens.
 */
#include "engine/desktop.h"

#include "base/text.h"

namespace duskhold {

void Desktop::openAddress(const std::string& address) const {
    if (opener_ && (address.starts_with("https://") || address.starts_with("http://")))
        opener_(address);
}

// Encoding keeps an & in the subject or body from starting another mailto field.
void Desktop::composeMail(const std::string& to, const std::string& subject, const std::string& body) const {
    if (opener_)
        opener_("mailto:" + replaceAll(percentEncode(to), "%40", "@") + "?subject=" + percentEncode(subject) +
                "&body=" + percentEncode(body));
}

} // namespace duskhold
