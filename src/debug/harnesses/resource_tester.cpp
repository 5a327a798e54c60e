/*
 * Emplacing over a held handle destroys the old one first, so loading twice leaves one handle but
 * adds a second copy under the test frame.
 */
#include "debug/harnesses/resource_tester.h"

void ResourceTester::LoadTestRender() {
    mapObjectResource.emplace(assetBundleID, resourceAddress);
    if (const auto copy = mapObjectResource->Instantiate(testRenderer)) {
        copy->SetLocalPosition(Vec2(0));
        copy->SetLocalRotation(0);
        copy->SetLocalScale(Vec2(1));
    }
    StreamedResource::PrintResourceStatus();
}

void ResourceTester::UnloadTestRender() {
    mapObjectResource.reset();
    StreamedResource::PrintResourceStatus();
}
