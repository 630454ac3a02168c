# A thin front for the CMake presets. Every goal first installs the Debian packages that are missing.

DRAWING ?= examples/mill-lane.dxf
JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 600
SOURCES = $(shell find host include src examples tests bench fuzz -name '*.h' -o -name '*.cpp')

# $(call compile,PRESET,TARGETS). What the build says goes to standard error, so a program's output can be piped.
define compile
	@test -f build/$(1)/build.ninja || cmake --preset $(1) --log-level=WARNING >&2
	@cmake --build build/$(1) --parallel $(JOBS) --target $(2) >&2
endef

CTEST = ctest --parallel $(JOBS) --output-on-failure --no-tests=error --test-dir

.PHONY: run build test sanitize bench fuzz format check-format packages clean
.NOTPARALLEL:

run: build
	@build/release/bin/kestil-host "$(DRAWING)" test

build: packages
	$(call compile,release,kestil-host KestilInterface ListNetwork)

test: packages
	$(call compile,release,all)
	@$(CTEST) build/release

# The same tests built by Clang, under AddressSanitizer with leak checking and UndefinedBehaviorSanitizer.
sanitize: packages
	$(call compile,sanitize,all)
	@ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 $(CTEST) build/sanitize

# A city's network against the targets for time and memory. The runs take turns, so a busy spell weighs on all alike.
bench: packages
	$(call compile,release,kestil-bench)
	@build/release/bin/kestil-bench --benchmark_enable_random_interleaving=true

# Damaged input for everything that reads a drawing, under both sanitizers. The corpus grows in build/fuzz/runs.
fuzz: packages
	$(call compile,fuzz,fuzzers)
	@fuzz/run build/fuzz $(FUZZ_SECONDS)

format: packages
	@clang-format-14 -i $(SOURCES)

check-format: packages
	@clang-format-14 --dry-run --Werror $(SOURCES)

packages:
	@scripts/install-packages

clean:
	rm -rf build
