//! The modules written by quarn-asn1.

pub mod information_framework;
pub mod pkcs_10;
pub mod useful_definitions;
