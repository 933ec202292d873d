//! The modules written by quarn-asn1.

pub mod kerberos_v5_spec2;
