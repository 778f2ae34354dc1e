#include "split/destination_choice.h"

namespace split {

std::string ChooseDestinationParent(const DestinationPlaces& places,
                                    const CanWriteInFolder& canWrite) {
  // An installed copy is checked first: root can write /usr/bin, yet nobody wants pieces there.
  if (!places.programIsInstalled && canWrite(places.programFolder)) return places.programFolder;
  if (!places.sourceFolder.empty() && canWrite(places.sourceFolder)) return places.sourceFolder;
  return places.homeFolder;
}

}  // namespace split
