#pragma once

class BundleSet;
class Workshop;

/// Queues the making of a Vorbis clip from each ABC tune and each recipe.
void PackClips(Workshop& workshop, BundleSet& bundles);
