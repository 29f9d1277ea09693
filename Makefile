BUILD ?= build
BUILD_TYPE ?= RelWithDebInfo
JOBS ?= $(or $(CMAKE_BUILD_PARALLEL_LEVEL),$(shell nproc))
# Both the build and the sanitizer build inside it run this many jobs.
export CMAKE_BUILD_PARALLEL_LEVEL := $(JOBS)
# The programs `make run` starts and what they need: the tax module, the modules it starts (the
# accounts module kvPr09, the business module Kvvirk09) and the conversion library it loads
# (Kvkonv09), the demo maker; and the developer tools the README runs on the demo customers. No
# test, benchmark or sanitizer build.
RUN_TARGETS := Kvskat09 kvPr09 Kvvirk09 Kvkonv09 kvdemo kvcalc kvvirk kvpr

# The suite with the seeded random walk of the three modules under the sanitizers (tests/walk),
# as CI runs it: `make test WALK=ON`. Unset, a build keeps what it was configured with, so that
# `make run` (as the suite's own test of it runs it) does not turn the walk off in a build made with it.
WALK ?=

.PHONY: deps configure build build-run test run clean

deps:
	@bash scripts/deps.sh

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) $(if $(WALK),-DKV_WALK_IN_SUITE=$(WALK)) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

build-run: configure
	@cmake --build $(BUILD) -j $(JOBS) --target $(RUN_TARGETS)

# The tests run under the locale of the users' desktops, whatever the shell that starts them has:
# LANG Danish and no LC_ variable over it.
TEST_LOCALE := env $(foreach v,LC_ALL LC_CTYPE LC_NUMERIC LC_TIME LC_COLLATE LC_MONETARY LC_MESSAGES \
  LC_PAPER LC_NAME LC_ADDRESS LC_TELEPHONE LC_MEASUREMENT LC_IDENTIFICATION LANGUAGE,-u $(v)) LANG=da_DK.UTF-8
test: build
	@cd $(BUILD) && $(TEST_LOCALE) ctest --output-on-failure -j $(JOBS)

# The tax module on the demo data folder (made on the first run); its settings, menu entry and
# file type stay in the demo folder, so a run never touches the user's own.
DEMO ?= $(abspath $(BUILD))/demo
run: build-run
	@KV_REGISTRY_DIR=$(DEMO)/registry KV_WINDOWS_DIR=$(DEMO)/windows $(BUILD)/program/kvdemo $(DEMO)
	@KV_REGISTRY_DIR=$(DEMO)/registry KV_WINDOWS_DIR=$(DEMO)/windows KV_DESKTOP_DIR=$(DEMO)/desktop $(BUILD)/program/Kvskat09 /O=DEM /K=$(DEMO)/2009/10002.9D1 /W=4

clean:
	rm -rf $(BUILD)
