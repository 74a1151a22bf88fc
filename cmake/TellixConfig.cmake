# find_package(Tellix): the suite's libraries as imported targets,
# Tellix::pixolen, Tellix::rastola, Tellix::tavoro, Tellix::scorvel and
# Tellix::drawlen, each with its header <tellix/NAME.h>.
include(${CMAKE_CURRENT_LIST_DIR}/TellixTargets.cmake)
