#pragma once
// The map's pictures, drawn in code: station pins, workplace states, workers by level, stars and
// the dialog icons. States differ in shape as well as colour (a padlock, an open seat, a person),
// so they read without telling colours apart.
#include <array>
#include <string>

namespace forecourt {

struct MapPictures {
    std::string pinOpen, pinForSale, glow;
    // The owned pin's coloured parts in white, for the brand's colour; an avenue's lane dashes.
    std::string pinBrand, laneDashes;
    std::string workplaceLocked, workplaceFree, workplaceBusy;
    std::string starOff, starOn;
    std::string stationIcon, fullIcon, coin;
    std::array<std::string, 5> workers;  // "worker_1".."worker_5", the staff table's sprite names

    // Registers every picture with the render world of the current engine.
    static MapPictures Register();
};

}  // namespace forecourt
