/*
 * Creates the interface service, hands it the run's language and, with a window to draw into,
 * hooks its frame drawing into the render service.
 */
#include "platform/ui/ui_module.h"

#include "platform/core/world.h"
#include "platform/render/render_service.h"
#include "platform/ui/ui_service.h"

namespace diner {

void InstallUi(World& world, const EngineOptions& options) {
  RenderService* render = options.headless ? nullptr : RenderService::Of(world);
  const bool drawing = render && !render->Headless();
  UiService* ui = world.AddService(std::make_unique<UiService>(world, drawing));
  ui->runLanguage = options.language;
  // The hook holds a plain pointer, so the service must outlive it.
  if (drawing)
    render->SetInterfaceDraw([ui](int width, int height) { ui->DrawFrame(width, height); });
}

}  // namespace diner
