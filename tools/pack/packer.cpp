/*
 * Runs the whole packing in a fixed order: sources are read and jobs queued, the jobs run, and the
 * bundles are written last, as the jobs supply the clips for the manifest. A runtime error that
 * escapes a step becomes the only problem in the list.
 */
#include "pack/packer.h"

#include "engine/assets/packed_paths.h"
#include "pack/atlas_packer.h"
#include "pack/bundle_set.h"
#include "pack/clip_packer.h"
#include "pack/text_packer.h"
#include "pack/workshop.h"

namespace {

void CopyData(Workshop& workshop) {
    for (const Path& file : workshop.FilesBelow("data")) {
        const Path path = file.lexically_relative("data");
        // These are packed by AddFilesBelow instead of copied.
        if (*path.begin() == "bundles") continue;
        workshop.Try(file, [&] {
            const std::string text = workshop.ReadSource(file);
            // The parsed value is dropped: this only checks the syntax, and the text is copied
            // unchanged.
            if (file.extension() == ".json") Json::Parse(text);
            workshop.Put(PackedPaths::Data(path.string()), text);
        });
    }
}

} // namespace

std::vector<std::string> Pack(const PackOptions& options) {
    try {
        Workshop workshop(options);
        BundleSet bundles(workshop);
        PackClips(workshop, bundles);
        PackAtlases(workshop, bundles);
        bundles.AddFilesBelow("animation");
        bundles.AddFilesBelow("data/bundles");
        PackTranslations(workshop);
        CopyData(workshop);
        workshop.RunJobs();
        bundles.Write();
        workshop.RemoveLeftovers();
        return workshop.Problems();
    } catch (const std::runtime_error& error) {
        return {error.what()};
    }
}
