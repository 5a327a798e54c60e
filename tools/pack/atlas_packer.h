#pragma once

class BundleSet;
class Workshop;

/// Lays out each folder of art as an atlas, adds that to its bundle, and queues the rendering of its pages.
void PackAtlases(Workshop& workshop, BundleSet& bundles);
