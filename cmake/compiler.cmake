# Warnings, code generation and sanitizers for every target.

option(KESTIL_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

add_compile_options(-Wall -Wextra -Wpedantic -Werror)

# Levels and diameters must come out the same with every compiler and processor.
add_compile_options(-ffp-contract=off)

# Calls within and between our libraries take no detour.
add_compile_options(-fno-semantic-interposition -fno-plt)

# All of it runs on the host's one thread, so shared pointers need no atomic counts.
add_compile_definitions(BOOST_SP_DISABLE_THREADS)

# GCC's unique symbols would pin a module in memory after it is unloaded.
add_compile_options($<$<CXX_COMPILER_ID:GNU>:-fno-gnu-unique>)

if(KESTIL_SANITIZE)
    add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all
                        -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()
