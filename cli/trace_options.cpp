#include "cli/command_list.h"

namespace tellix {
namespace {

const OptionSpec kOptions[] = {
    {"-o", true, "OUT.chc", "the chain code file to write", "", "chc"},
    {"--channel", true, "r|g|b", "the colour channel the objects are seen in", "r"},
    {"--objects", true, "dark|bright", "whether the objects are darker or brighter than the ground",
     "dark"},
    {"--threshold", true, "auto|T", "the grey level between objects and ground, 0 to 255", "auto"},
    {"--open", true, "N", "openings (erosion then dilation) against specks, 0 to 10", "1"},
    {"--close", true, "N", "closings (dilation then erosion) against gaps, 0 to 1000", "0"},
    {"--min-size", true, "N", "the fewest pixels an object has, 0 to 10000", "500"},
    {"--scale", true, "auto|none|first|last|dpi",
     "the scale object: a rectangle of the scale's size at any edge (auto), none, the first or "
     "last object in scan order, each checked; or dpi, the image file's own resolution",
     "auto"},
    {"--scale-size", true, "XxY", "the scale object's size in millimetres", "30x30"},
    {"--scale-default", true, "A",
     "square millimetres per pixel of an image without a scale object",
     "that of the run's other scales"},
    {"--scan", true, "y|x", "the order objects are found and numbered in", "y"},
    {"--separate", false, "",
     "cut touching objects apart along the watershed of their distance transform, where the "
     "neck is narrower than half the smaller object",
     "touching objects are one"},
    {"--recursive", false, "",
     "also the images of every subfolder, each record's group its folder in OUT.groups.csv",
     "the folder's own images"},
    {"--append", false, "", "add the records to the end of OUT.chc", "replace the file"},
    {"--jobs", true, "N", "images traced at once", "every core it may run on"},
    {"--memory", true, "MB",
     "the megabytes the images traced at once may take by their headers' estimates; an image "
     "that needs more is traced alone",
     "three quarters of the memory available at the start"},
    {"--max-pixels", true, "P", "the most pixels an image may have; a larger one is refused",
     "268435456 (2^28)"},
    {"--contact-sheet", true, "DIR", "write a picture of each image's objects into DIR", "", "/"},
    {"--qc", true, "OUT.csv",
     "write a table of each image's threshold, objects kept and dropped, scale and warnings", "",
     "csv"},
};

}  // namespace

const CommandSpec kTraceSpec = {
    .name = "trace",
    .operands = "IMAGE|DIR... -o OUT.chc",
    .operandFiles = "bmp|png|jpg|jpeg|tif|tiff",
    .summary = "trace the objects of images into chain codes",
    .description =
        "Reads each image (a folder gives its images in name order, and with --recursive\n"
        "then its subfolders', folder by folder), finds its objects and writes one chain\n"
        "code record per object.\n",
    .options = kOptions,
};

}  // namespace tellix
