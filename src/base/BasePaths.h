// The folders that the directory kinds lie under, and their overrides in morvalen.ini.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/IniDocument.h"

namespace morvalen {

enum class BaseFolder { Data, Documents, Models };

class BasePaths {
public:
    /// Resolves the folders by the morvalen.ini of the current directory.
    BasePaths();

    /// The folders of this process, resolved on first use.
    [[nodiscard]] static const BasePaths& Instance();

    [[nodiscard]] const std::string& GetBasePath() const { return base_; }
    [[nodiscard]] const std::string& GetDataPath() const { return data_; }
    [[nodiscard]] const std::string& GetDocumentsPath() const { return documents_; }
    [[nodiscard]] const std::string& GetModelsPath() const { return models_; }
    [[nodiscard]] const std::string& GetBase(BaseFolder folder) const;

    /// The folder that a key names, a relative one taken from `origin` or else the current directory.
    [[nodiscard]] std::optional<std::string> configured(std::string_view key,
                                                        std::string_view origin = {}) const;

private:
    IniDocument settings_;
    std::string base_;
    std::string data_;
    std::string documents_;
    std::string models_;
};

}  // namespace morvalen
