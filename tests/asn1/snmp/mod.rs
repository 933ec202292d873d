//! The modules written by quarn-asn1.

pub mod rfc1155_smi;
pub mod rfc1157_snmp;
pub mod snmpv2_pdu;
pub mod snmpv2_smi;
pub mod snmpv3_message_syntax;
pub mod usm_security_parameters_syntax;
