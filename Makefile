BUILD ?= build
BUILD_TYPE ?= RelWithDebInfo
JOBS ?= $(shell nproc)
# The compile cache serves every clone: paths are taken relative to the clone and the
# working folder is left out of the hash.
export CCACHE_BASEDIR := $(CURDIR)
export CCACHE_NOHASHDIR := true

.PHONY: deps configure build test run clean

deps:
	@bash scripts/deps.sh

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

test: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# The tax module on the demo data folder (made on the first run); its settings, menu entry and
# file type stay in the demo folder, so a run never touches the user's own.
DEMO ?= $(abspath $(BUILD))/demo
run: build
	@KV_REGISTRY_DIR=$(DEMO)/registry KV_WINDOWS_DIR=$(DEMO)/windows $(BUILD)/program/kvdemo $(DEMO)
	@KV_REGISTRY_DIR=$(DEMO)/registry KV_WINDOWS_DIR=$(DEMO)/windows KV_DESKTOP_DIR=$(DEMO)/desktop $(BUILD)/program/Kvskat09 /O=DEM /K=$(DEMO)/2009/10002.9D1 /W=4

clean:
	rm -rf $(BUILD)
