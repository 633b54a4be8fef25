/*
 * Joins a base list that applies to every store with one more for Amazon, or for Google when the
 * audience is children.
 */
#include "vorlane/ads/block_lists.h"

#include <algorithm>
#include <span>

namespace duskhold::vorlane {

namespace {

constexpr std::string_view notUsingBlockList[]{"mintegral", "mobvista", "nast"};
constexpr std::string_view amazonBlockList[]{"mintegral", "yandex"};
constexpr std::string_view googleBlockListForChildren[]{
    "amazon_ads", "appnexus", "appnext",   "avocarrot", "facebook", "flurry",    "inner-active", "mailru",
    "mintegral",  "mmedia",   "mobvista",  "mraid",     "mraid_va", "my_target", "nast",         "mopub",
    "ogury",      "openx",    "pubnative", "smaato",    "tapjoy",   "vast",      "vpaid",        "yandex"};

} // namespace

std::vector<std::string_view> combinedBlockList(std::optional<Market> market, MaturityLevel audience) {
    std::vector<std::string_view> combined;
    // Keeps the first appearance of a name and skips later ones: for Amazon, "mintegral" is
    // already there, so only "yandex" is added to the base three.
    const auto block = [&](std::span<const std::string_view> networks) {
        for (const std::string_view network : networks)
            if (std::ranges::find(combined, network) == combined.end())
                combined.push_back(network);
    };
    block(notUsingBlockList);
    // An empty market equals neither store, so before configuration only the base list applies.
    if (market == Market::Amazon)
        block(amazonBlockList);
    if (market == Market::Google && audience == MaturityLevel::Children)
        block(googleBlockListForChildren);
    return combined;
}

} // namespace duskhold::vorlane
