/*
 * Lets scene data set which type of box a lid fits.
 */
#include "world/props/markers.h"

#include "engine/assets/class.h"

namespace dollhouse {

void QvPropsDataBoxCap::Describe(Class<QvPropsDataBoxCap>& type) {
    type.Field("_boxCapType", &QvPropsDataBoxCap::_boxCapType);
}

}  // namespace dollhouse
