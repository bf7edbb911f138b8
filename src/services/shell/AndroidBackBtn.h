#pragma once

#include "engine/ui/controls/Button.h"
#include "services/Services.h"

namespace Hexpop
{

// Gives the back key to the button on its object. Of all that are enabled, the one enabled last acts.
class AndroidBackBtn final : public Component
{
public:
    // With either of these the key and a click both navigate. With neither, the key is a click.
    bool isShowPreviousPage = false;
    std::string pageName;
    // For what is drawn over the pages: it keeps the key when a page opens beneath it.
    bool abovePages = false;

    void Describe(Fields& fields) override;

private:
    void Awake() override { button = object().Get<Button>(); }
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

    bool Navigates() const { return isShowPreviousPage || !pageName.empty(); }
    void Navigate() const;

    Ref<Button> button;
};

}
