/*
 * Holds one record for each analyser model, made on first use, and the flicker flag.
 */
#include "settings/engine/ElementFormShared.h"

int FlickerTransfer::flickerReceiving = 0;

ElementFormShared& ElementFormShared::of(ElementFormKind::Model model)
{
    static ElementFormShared t537;
    static ElementFormShared t573;
    return model == ElementFormKind::Model::T537 ? t537 : t573;
}
