// Opens web addresses with SDL's URL opener: the desktop's browser, never a shell command.
#pragma once

#include "platform/app/application.h"

namespace diner {

class SdlUrlOpener final : public Application::UrlOpener {
 public:
  bool Open(const std::string& url, std::string& error) override;
};

}  // namespace diner
