#pragma once

namespace korvellin {

enum class TGender { Male, Female };

// The three choices a generation run reads when it starts.
struct TGenerationOptions {
    TGender Gender = TGender::Male;
    bool SecretNames = false;
    // Only meaningful with SecretNames on; the configuration dialog keeps it so.
    bool DethekTranslation = false;

    friend bool operator==(const TGenerationOptions&, const TGenerationOptions&) = default;
};

} // namespace korvellin
