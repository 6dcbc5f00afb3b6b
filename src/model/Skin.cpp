#include "model/Skin.h"

namespace kelvaro {

namespace data {
extern const std::string_view ClassicalRectsText;
extern const std::string_view ElectricRectsText;
} // namespace data

// The electric guitar's keyword is what settings files have always stored
// for it; it is never shown to the user.
const Skin& classicalSkin() {
    static const Skin skin{"classical", 19, "classical", data::ClassicalRectsText, false};
    return skin;
}

const Skin& electricSkin() {
    static const Skin skin{"fender", 22, "electric", data::ElectricRectsText, true};
    return skin;
}

const Skin* findSkin(std::string_view keyword) {
    for (const Skin* skin : {&classicalSkin(), &electricSkin()})
        if (skin->keyword == keyword)
            return skin;
    return nullptr;
}

const Skin& skinOrClassical(std::string_view keyword) {
    const Skin* skin = findSkin(keyword);
    return skin ? *skin : classicalSkin();
}

const Skin& otherSkin(const Skin& skin) {
    return skin == classicalSkin() ? electricSkin() : classicalSkin();
}

} // namespace kelvaro
